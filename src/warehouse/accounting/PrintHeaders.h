#pragma once

#include "platform/firebird/Connection.h"

namespace torvi {

enum class TTipoIntestazioneStampa : quint8 {
    None = 0,
    VatRegisters = 1,
    BalanceSheets = 2,
    Journal = 3,
    VatSettlement = 4,
    AccountCards = 5,
    AnnualVat = 6
};

/// The two lines that head each kind of accounting print.
struct TIntestazioneStampa {
    QString first;
    QString second;
};

namespace accounting {

/// INTSTMP.TIPOSTAMPA; empty for None.
QString printKindText(TTipoIntestazioneStampa kind);
TTipoIntestazioneStampa printKindOf(const QString& text);

TIntestazioneStampa readPrintHeader(db::Connection& database, TTipoIntestazioneStampa kind);
/// Commits at once.
void writePrintHeader(db::Connection& database, const TIntestazioneStampa& header,
                      TTipoIntestazioneStampa kind);

} // namespace accounting
} // namespace torvi

#pragma once

#include "platform/firebird/Connection.h"

#include <array>
#include <optional>

namespace torvi {

enum class PartyKind : quint8 { Customer = 0, Supplier = 1, None = 2 };

/// What a row of a reason puts into its movement.
enum class AmountKind : qint16 {
    None = 0,
    Typed = 1,
    VatRow = 2,
    Taxable = 3,
    OtherVatRow = 4,
    ComputedVatRow = 5,
    Total = 6,
    FirstHalfOfCost = 7, ///< The cost is the taxable amount plus the VAT that cannot be deducted.
    SecondHalfOfCost = 8,
    DeductibleVat = 9,
    Cost = 10,
    TotalLessTaxable = 11,
};

/// The amount that goes to the party's usual counter-account.
enum class CounterEntry : qint16 { None = 0, Taxable = 1, Total = 2 };

/// An accounting reason: which fields a registration has, and the template of its movements.
/// A side is "D" (debit) or "A" (credit).
struct TCausale {
    struct Row {
        QString Conto;
        QString Segno;
        AmountKind TipoImporto = AmountKind::None;
    };

    QString Codice;
    QString Descrizione;
    qint16 TipoMovimento = 0;
    QString TipoRegistroIva;
    qint16 NRegistroIva = 0;
    bool NumeroProtocollo = false;
    bool Divisa = false;
    bool CodicePagamento = false;
    bool DataDocumento = false;
    bool NumeroDocumento = false;
    bool NumeroFattura = false;
    PartyKind CliFor = PartyKind::None;
    QString IvaAutomazioni; ///< The VAT code of the computed amounts.
    QString DACliFor;       ///< The side of the party's movement.
    bool DescrizioneAggiuntiva = false;
    bool ControlloImporti = false;
    bool Imponibile = false;
    std::array<Row, 7> Conti;
    CounterEntry MovimentaCPartita = CounterEntry::None;
    QString DescrizioneSintetica;
    bool CliForMovPrincipale = false; ///< The party's movement comes first.
    QString PulsanteScadenzario;
    bool AutoCompDescrSint = false;
    bool AutoCompNumDoc = false;
    QString AutoCompSepNumData;
    bool AutoCompDataDoc = false;
};

namespace accounting {

std::optional<TCausale> findReason(db::Connection& database, const QString& code);

/// The reason's first VAT row; an empty row when it has none.
TCausale::Row firstVatRow(const TCausale& reason);

bool isVatRow(AmountKind kind);

} // namespace accounting
} // namespace torvi

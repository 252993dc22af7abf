#pragma once

#include "platform/firebird/Connection.h"

namespace torvi {

/// The chart of accounts has three levels: 2 digits of group, 3 of account and 6 of sub-account.
enum class TTipoConto : quint8 { Group = 0, Account = 1, SubAccount = 2, None = 3 };

enum class VatPeriod : quint8 { None = 0, Monthly = 1, Quarterly = 2 };

namespace accounting {

struct DecodedAccount {
    bool found = false;
    /// "01***" for a group, "01002******" for an account, the 11 digits for a sub-account, "**" for nothing.
    QString code;
    QString description; ///< Of a sub-account only.
};

/// Reads a code typed with or without separators ("1.2.3"). A missing sub-account gives way to its account,
/// and a missing account to its group.
DecodedAccount decodeAccount(db::Connection& database, const QString& typed);

// Codes and their texts; an unknown one gives an empty text, or None.
QString natureText(const QString& code);
QString natureCode(const QString& text);
/// PCONTI.TIPO; -1 for None.
qint16 storedLevel(TTipoConto kind);
TTipoConto accountKind(int storedLevel);
QString vatPeriodText(VatPeriod period);
VatPeriod vatPeriodOf(const QString& text);

} // namespace accounting
} // namespace torvi

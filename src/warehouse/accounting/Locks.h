#pragma once

#include "platform/firebird/Transaction.h"

namespace torvi::accounting {

/// Holds at most one key of one table locked, on a transaction of its own, against every other transaction.
class TableLock {
public:
    TableLock(db::Connection& database, QString table, QStringList keyColumns);

    /// Releases the row held before and, when asked to, locks the one with this key. False when it is in use
    /// elsewhere, or the key is not one of its type; a key without a row is true, and holds nothing.
    bool check(const QStringList& key, bool lock);

private:
    db::Transaction transaction_;
    QString table_;
    QStringList keyColumns_;
};

} // namespace torvi::accounting

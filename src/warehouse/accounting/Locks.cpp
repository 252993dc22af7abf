/*
 * Locks one row by its key on a transaction that stays open, and so keeps the row, until the next
 * check or the object's end.
 */
#include "warehouse/accounting/Locks.h"

#include "session/locks/RecordLocker.h"

namespace torvi::accounting {

TableLock::TableLock(db::Connection& database, QString table, QStringList keyColumns)
    : transaction_(database), table_(std::move(table)), keyColumns_(std::move(keyColumns))
{
}

bool TableLock::check(const QStringList& key, bool lock)
{
    // The earlier row is given up first, even if the new key then proves busy or unusable.
    transaction_.restart();
    if (!lock)
        return true;
    TDBRecordLocker locker;
    locker.NomeTabella = table_;
    locker.CampiChiave = keyColumns_;
    locker.SetTransaction(transaction_);
    try {
        // Values and columns are paired by position, so the key may not be longer than the column
        // list.
        for (qsizetype index = 0; index < key.size(); ++index)
            locker.ParamByName(keyColumns_[index]) = key[index];
    } catch (const db::DatabaseError&) {
        return false;
    }
    return locker.BloccaRecord() != TDBRecordLocker::Outcome::Busy;
}

} // namespace torvi::accounting

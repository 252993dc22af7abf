#pragma once

#include "platform/firebird/Transaction.h"

namespace torvi {

/// Locks one row, by an update that changes nothing, until the caller's no-wait transaction ends.
class TDBRecordLocker {
public:
    enum class Outcome : quint8 { NoRow = 0, Busy = 1, Locked = 2 };

    // Set these before the first use.
    QString NomeTabella;
    QStringList CampiChiave;
    void SetTransaction(db::Transaction& transaction) { transaction_ = &transaction; }

    /// The value of a key column, to assign to. Throws when the lock statement cannot be prepared.
    db::Value& ParamByName(const QString& name);
    /// Any failure counts as busy.
    Outcome BloccaRecord();

private:
    db::Statement& statement();

    db::Transaction* transaction_ = nullptr;
    std::optional<db::Statement> statement_;
    db::Params key_;
};

} // namespace torvi

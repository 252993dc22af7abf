#pragma once

#include "platform/Error.h"

#include <optional>

namespace torvi::db {

/// A failure reported by Firebird, with the server's own text.
class DatabaseError : public Error {
public:
    enum class Cause { Other, LockConflict, DuplicateKey, Refused, DiskFull, ServerLost, InUse };

    DatabaseError(const QString& message, Cause cause, QString sql,
                  std::optional<qint64> concurrentTransaction = std::nullopt)
        : Error(message), cause_(cause), sql_(std::move(sql)), concurrentTransaction_(concurrentTransaction)
    {
    }

    /// Another transaction holds the row, or changed it after this one began.
    bool isLockConflict() const { return cause_ == Cause::LockConflict; }
    bool isDuplicateKey() const { return cause_ == Cause::DuplicateKey; }
    /// The statement's values break a rule of the table (a check, a length, a type, a reference); the
    /// transaction is as sound as before the statement.
    bool isRefused() const { return cause_ == Cause::Refused; }
    /// The server found no room to write the database.
    bool isDiskFull() const { return cause_ == Cause::DiskFull; }
    /// The connection to the server is gone, and with it all that its transactions had not committed.
    bool isServerLost() const { return cause_ == Cause::ServerLost; }
    /// Another engine on this machine, another program's or a server's, has the database file open.
    bool isInUse() const { return cause_ == Cause::InUse; }
    /// The statement that failed, if one did.
    const QString& sql() const { return sql_; }
    /// The transaction that holds the row, when the server names it.
    std::optional<qint64> concurrentTransaction() const { return concurrentTransaction_; }

private:
    Cause cause_;
    QString sql_;
    std::optional<qint64> concurrentTransaction_;
};

} // namespace torvi::db

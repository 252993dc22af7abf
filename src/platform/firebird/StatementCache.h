#pragma once

#include "platform/firebird/Transaction.h"

#include <unordered_map>

namespace torvi::db {

/// The statements of an engine that runs the same few for many rows: each is prepared at its first use, and
/// its text stays next to that use.
class StatementCache {
public:
    explicit StatementCache(Transaction& transaction) : transaction_(transaction) {}

    Statement& operator[](const QString& sql)
    {
        return statements_.try_emplace(sql, transaction_, sql).first->second;
    }

    Transaction& transaction() const { return transaction_; }

private:
    Transaction& transaction_;
    std::unordered_map<QString, Statement> statements_;
};

} // namespace torvi::db

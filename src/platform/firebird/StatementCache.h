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
    /// Texts of statements are long and mostly differ early or in length: hashing their ends is enough, and
    /// is done for every row.
    struct EndsHash {
        std::size_t operator()(const QString& sql) const
        {
            constexpr qsizetype end = 48;
            const QStringView text(sql);
            return sql.size() <= 2 * end ? qHash(text)
                                         : qHash(text.first(end)) ^ qHash(text.last(end)) ^ qHash(sql.size());
        }
    };

    Transaction& transaction_;
    std::unordered_map<QString, Statement, EndsHash> statements_;
};

} // namespace torvi::db

#include "session/locks/KeyClaim.h"

#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"

namespace torvi {

bool createdKeyClaims(db::Connection& connection, const KeyClaims& claims)
{
    return db::catalogue::createdMissingTable(
        connection, claims.table,
        text::format("%s varchar(%d) not null, constraint %s_PK primary key (%s)", claims.column,
                     claims.length, claims.table, claims.column));
}

bool tryClaimKey(db::Transaction& transaction, const KeyClaims& claims, const QString& key,
                 const std::function<void(const db::DatabaseError&)>& onHeld)
{
    const db::Params params = {{"key", key}};
    try {
        transaction.execute(text::format("insert into %s (%s) values (:key)", claims.table, claims.column),
                            params);
        // The holder names what it holds, for as long as its transaction lasts, where a waiter can read it
        // (`ClaimLease`); a duplicate key tells the waiter no holder.
        transaction.execute(
            text::format(
                "delete from %s where %s = :key "
                "and rdb$set_context('USER_TRANSACTION', '%s', cast(:key as varchar(%d))) is not null",
                claims.table, claims.column, claims.table, claims.length),
            params);
        return true;
    } catch (const db::DatabaseError& error) {
        if (!error.isDuplicateKey() && !error.isLockConflict())
            throw;
        if (onHeld)
            onHeld(error);
        return false;
    }
}

} // namespace torvi

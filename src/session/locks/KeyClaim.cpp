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

namespace {

QString insertKey(const KeyClaims& claims)
{
    return text::format("insert into %s (%s) values (:key)", claims.table, claims.column);
}

} // namespace

bool tryClaimKey(db::Transaction& transaction, const KeyClaims& claims, const QString& key,
                 const std::function<void(const db::DatabaseError&)>& onHeld)
{
    const db::Params params = {{"key", key}};
    try {
        transaction.execute(insertKey(claims), params);
        transaction.execute(text::format("delete from %s where %s = :key", claims.table, claims.column),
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

KeyTurn::KeyTurn(db::Connection& connection, const KeyClaims& claims, const QString& key)
    : claims_(claims), turnKey_(key + "|turn"), waiting_(connection, db::mask::serverDefault)
{
}

bool KeyTurn::await(const std::function<void(const db::DatabaseError&)>& onHeld)
{
    if (isFirst_)
        return true;
    try {
        waiting_.execute(insertKey(claims_), {{"key", turnKey_}});
        isFirst_ = true;
    } catch (const db::DatabaseError& error) {
        // Anything else, the next try of the claim tells.
        if ((error.isDuplicateKey() || error.isLockConflict()) && onHeld)
            onHeld(error);
        waiting_.rollback();
    }
    return isFirst_;
}

} // namespace torvi

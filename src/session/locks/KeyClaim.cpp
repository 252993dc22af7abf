/*
 * Lets programs on one database claim a key by inserting it into a table whose primary key refuses
 * a second holder. The claim belongs to the caller's transaction and lasts as long as that does.
 * KeyTurn orders those who wait, through a lock on a second, lasting row named after the key with
 * "|turn" added.
 */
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
        // The row is deleted again in the same transaction, so a commit leaves no key behind. The
        // function rdb$set_context returns 0 or 1, so its null test holds and serves to run it.
        transaction.execute(insertKey(claims), params);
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
        // Only these two errors mean that the key is held. The transaction is not rolled back
        // here; that is left to the caller.
        if (!error.isDuplicateKey() && !error.isLockConflict())
            throw;
        if (onHeld)
            onHeld(error);
        return false;
    }
}

KeyTurn::KeyTurn(db::Connection& connection, const KeyClaims& claims, const QString& key)
    : claims_(claims), turnKey_{{"key", key + "|turn"}}, waiting_(connection, db::mask::serverDefault)
{
}

bool KeyTurn::await(const std::function<void(const db::DatabaseError&)>& onHeld)
{
    if (isFirst_)
        return true;
    try {
        // Setting the column to itself changes nothing but locks the row. One row means the turn
        // is ours while waiting_ stays open; none means the row does not exist yet.
        isFirst_ = waiting_.execute(text::format("update %s set %s = %s where %s = :key", claims_.table,
                                                 claims_.column, claims_.column, claims_.column),
                                    turnKey_) == 1;
        if (!isFirst_)
            addTurn();
    } catch (const db::DatabaseError& error) {
        // Ended before onHeld runs, so the next attempt starts afresh.
        waiting_.rollback();
        if (!error.isLockConflict())
            throw;
        if (onHeld)
            onHeld(error);
        return false;
    }
    // A transaction begun earlier may not see the row just added. This call returns false without
    // onHeld, and the caller has to await again.
    if (!isFirst_)
        waiting_.rollback();
    return isFirst_;
}

void KeyTurn::addTurn()
{
    try {
        // A transaction of its own, so that the row can be committed for everyone without touching
        // waiting_.
        db::Transaction adding(waiting_.connection(), db::mask::readCommittedNoWait);
        adding.execute(insertKey(claims_), turnKey_);
        adding.commit();
    } catch (const db::DatabaseError& error) {
        // Another workstation is adding it at this moment.
        if (!error.isDuplicateKey() && !error.isLockConflict())
            throw;
    }
}

} // namespace torvi

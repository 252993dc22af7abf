#pragma once

#include "platform/firebird/Transaction.h"

#include <functional>

namespace torvi {

/// A table whose one column is the key of what workstations claim: a name, a series of numbers.
struct KeyClaims {
    const char* table;
    const char* column;
    int length;
};

/// Creates the table in a company made before it; true when it was missing.
bool createdKeyClaims(db::Connection& connection, const KeyClaims& claims);

/// Claims the key by inserting it and deleting it at once: the key stays taken until the transaction ends, so
/// nothing is left behind even by a killed holder. False while another transaction holds it; any other
/// failure, such as a missing table, is thrown.
[[nodiscard]] bool tryClaimKey(db::Transaction& transaction, const KeyClaims& claims, const QString& key,
                               const std::function<void(const db::DatabaseError&)>& onHeld = {});

/// The turn of one workstation among those that wait for a key that another holds. A try of `tryClaimKey`
/// fails at once on any other try of the key that is under way, so waiters that only paused between tries
/// would keep failing on each other's tries, and a crowd of them for ever. So only the first of them tries
/// while the holder works, and the others wait in the server for a row of the table that stands for the
/// key's turn, which each locks in a waiting transaction and never changes. They cannot wait so on the key
/// itself: each try would wait for the others' tries, and they for it. A waiter that dies loses its turn
/// with its connection.
class KeyTurn {
public:
    KeyTurn(db::Connection& connection, const KeyClaims& claims, const QString& key);

    /// True at once when the turn is this workstation's already; else waits for it, for at most a waiting
    /// transaction's lock time-out, and tells `onHeld` of the waiter before when it is not over by then. Any
    /// other failure is thrown.
    bool await(const std::function<void(const db::DatabaseError&)>& onHeld = {});

private:
    /// The turn's row, written once for each key.
    void addTurn();

    const KeyClaims& claims_;
    db::Params turnKey_;
    db::Transaction waiting_; ///< holds the turn until this ends
    bool isFirst_ = false;
};

} // namespace torvi

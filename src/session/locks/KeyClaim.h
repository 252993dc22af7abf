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

} // namespace torvi

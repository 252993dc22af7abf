#pragma once

#include "platform/firebird/DatabaseError.h"

#include <functional>

namespace torvi::db {

/// Runs a whole no-wait transaction, and runs it again for a second or two while it collides with another
/// user's: on a row, or on a key that both make. The work must leave nothing behind when it fails, and may
/// reword its failure with `std::throw_with_nested`. Any other failure, and the last collision, is thrown.
void retryOnCollision(const std::function<void()>& work);

/// As `retryOnCollision`, for a transaction that waits for the holder of what it collides on, and for as
/// long as the patience lasts: the server lets those that wait go in turn, however many they are. Each
/// collision is told to `onCollision` first, with what the server said of its holder.
void retryWhileHeld(const std::function<void()>& work, int patienceMs,
                    const std::function<void(const DatabaseError&)>& onCollision);

} // namespace torvi::db

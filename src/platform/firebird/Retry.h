#pragma once

#include <functional>

namespace torvi::db {

/// Runs a whole no-wait transaction, and runs it again for a second or two while it collides with another
/// user's: on a row, or on a key that both make. The work must leave nothing behind when it fails, and may
/// reword its failure with `std::throw_with_nested`. Any other failure, and the last collision, is thrown.
void retryOnCollision(const std::function<void()>& work);

} // namespace torvi::db

#pragma once

#include "session/TabX.h"

/// A delivery-note row holds the serial that was reserved for its order, but another item was shipped.
namespace torvi::documents {

/// Puts the shipped serial on that row and on its order row, order movement and portal reservation, puts the
/// reserved one wherever the shipped one was, exchanges their status in the serial master, and logs it in
/// LOGSWAP.
///
/// The note's row is written on the session's transaction, which is therefore committed, or rolled back, with
/// all else that is pending on it. A write that fails, a locked row included, is shown and undoes everything;
/// a read that fails throws. With "StoFileSwap", each statement that ran is also saved under
/// StoSwap/<line> <number> <dd mm yyyy>/<row>/ in the user's "Directory bin".
bool swapSerials(SessionCell session, int note, const QString& reserved, const QString& shipped);

// The swap checks nothing itself. These return what to tell the operator, or nothing when there is no
// objection.
/// The serial must not be on a delivery note of that warehouse that has left the stock.
[[nodiscard]] std::optional<QString> checkNotUnloaded(SessionCell session, const QString& serial,
                                                      int warehouse);
/// Both serials must have come into the same warehouse.
[[nodiscard]] std::optional<QString> checkSameWarehouse(SessionCell session, const QString& shipped,
                                                        const QString& reserved);

} // namespace torvi::documents

#pragma once

#include "platform/files/Folder.h"
#include "platform/firebird/Transaction.h"

namespace torvi {

/// The folder's .lay files whose names begin with the work order's number. 1234_A.lay is not of order 123
/// when there is an order 1234, and an empty number has no layouts.
std::vector<files::Entry> layoutsOf(db::Transaction& transaction, const QString& number,
                                    const QString& folder);

} // namespace torvi

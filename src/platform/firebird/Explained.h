#pragma once

#include "platform/firebird/DatabaseError.h"

namespace torvi {

/// Runs database work, and puts these words before the text of its failure.
template <typename Work>
auto explained(const QString& context, Work work)
try {
    return work();
} catch (const db::DatabaseError& error) {
    throw Error(context + messageOf(error));
}

} // namespace torvi

#pragma once

#include "platform/Error.h"

namespace torvi {

/// Runs the work. An `Error` of it is thrown again with the prefix before its text.
template <typename Work>
void explainFailure(const QString& prefix, Work work)
{
    try {
        work();
    } catch (const Error& error) {
        throw Error(prefix + messageOf(error));
    }
}

} // namespace torvi

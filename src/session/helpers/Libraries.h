#pragma once

#include "platform/process/Companion.h"

namespace torvi {

/// Calls a companion's function that takes one integer. Nothing happens when either is missing. The library's
/// code stays loaded, so the function may leave a window open.
inline void AvviaFunzXDll(const QString& library, const char* entryPoint, std::int32_t argument)
{
    const process::Companion companion(library);
    if (auto* function = companion.function<void(std::int32_t)>(entryPoint))
        function(argument);
}

} // namespace torvi

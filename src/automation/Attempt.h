#pragma once

#include "platform/Error.h"
#include "platform/ui/Messages.h"

#include <functional>

namespace torvi {

/// False when the work throws; the operator is then told the failure, after the heading.
inline bool attempt(const QString& heading, const std::function<void()>& work,
                    void (*tell)(const QString&) = ui::warn)
try {
    work();
    return true;
} catch (const Error& error) {
    tell(heading + messageOf(error));
    return false;
}

} // namespace torvi

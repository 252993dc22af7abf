#pragma once

#include "automation/FeatureWindow.h"

#include <functional>

namespace torvi {

using WindowMaker = std::function<std::unique_ptr<FeatureWindow>(TDataModuleTorviRobo&)>;

/// What every entry point does: opens a session, builds the window on it, gives the host the window's handle
/// and shows it. A failure is shown and leaves nothing behind.
void openFeatureWindow(int userNumber, int windowKey, const WindowMaker& makeWindow) noexcept;

template <typename Window>
void openFeatureWindow(int userNumber, int windowKey) noexcept
{
    openFeatureWindow(userNumber, windowKey,
                      [](TDataModuleTorviRobo& module) { return std::make_unique<Window>(module); });
}

} // namespace torvi

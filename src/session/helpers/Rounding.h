#pragma once

#include <cmath>

namespace torvi {

/// Unlike `Arrotonda`, sends a half to the even neighbour: 0.125 gives 0.12, and 0.135 gives 0.14.
inline double roundHalfToEven(int decimals, double value)
{
    // A decimal half is seldom one in binary, so the noise is dropped first.
    constexpr double noise = 1e6;
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(std::round(value * scale * noise) / noise) / scale;
}

} // namespace torvi

#pragma once

namespace torvi {

/// An amount or a percentage no larger than this counts as zero.
constexpr double negligibleAmount = 0.009;

/// Sums of stored amounts that are equal on paper differ by no more than this.
constexpr double sumTolerance = 0.000001;

} // namespace torvi

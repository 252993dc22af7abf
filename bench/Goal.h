#pragma once

#include <functional>

/// A speed goal is a figure that must stay under a limit: nearly always a ratio of two timings of one run,
/// so that it means the same on any machine.
namespace torvi::bench {

struct Goal {
    Goal(const char* name, const char* figure, double limit, std::function<double()> measure);
};

double seconds(const std::function<void()>& work);
/// The shortest of several timings, which is the least disturbed.
double bestOf(int runs, const std::function<void()>& work);
/// The time of one over the time of the other, taking them in turn so that both meet the same disturbances.
double ratio(int runs, const std::function<void()>& measured, const std::function<void()>& baseline);

double residentMegabytes();

} // namespace torvi::bench

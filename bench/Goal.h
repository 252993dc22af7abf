#pragma once

#include <QString>

#include <functional>

/// A speed goal is a figure that must stay under a limit: nearly always a ratio of two timings of one run,
/// so that it means the same on any machine. Each figure is measured in a process of its own, so that what
/// another figure left in memory neither hides nor adds to its growth.
namespace torvi::bench {

struct Goal {
    Goal(const char* name, const char* figure, double limit, std::function<double()> measure);
};

/// Said after the figure's line, as what else its measurement found.
void tell(const QString& detail);

double seconds(const std::function<void()>& work);
/// The processor time of the calling thread, in which the embedded database server runs the statements it is
/// given: for work that others run beside, which the wall clock would count too.
double processorSeconds(const std::function<void()>& work);
/// The shortest of several timings, which is the least disturbed.
double bestOf(int runs, const std::function<void()>& work);
/// The middle one of several timings, each the value that one call returns: for work that a disturbance
/// can make faster as well as slower (a cache still warm, a commit that waits for the disk), or that sets
/// up what it times afresh each time.
double medianOf(int runs, const std::function<double()>& timing);
/// The middle one of several timings of one over the middle one of the other's, each a value that one call
/// returns, the two taken in turn: for sizes that each set up what they time, while the machine's pace
/// drifts.
double medianRatio(int runs, const std::function<double()>& measured,
                   const std::function<double()>& baseline);
/// The time that one call of the measured work returns over the mean of the baseline's, which another thread
/// calls again and again for as long as the measured work lasts, so that whatever else the machine does meets
/// both alike. Each is best timed by its own thread's processor time, which the other does not add to.
double alongside(const std::function<double()>& measured, const std::function<double()>& baseline);
/// The time of one over the time of the other, taking them in turn so that both meet the same disturbances.
double ratio(int runs, const std::function<void()>& measured, const std::function<void()>& baseline);

double residentMegabytes();

} // namespace torvi::bench

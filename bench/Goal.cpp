/*
 * Registers the goals, runs each in a child process and supplies the timing helpers that their
 * measurements use. The goals register themselves while static objects are constructed, before
 * main. Without the internal flag main acts as the parent: it starts this same program once for
 * each chosen figure, passes on its output and counts the verdicts from the exit codes. With the
 * flag it measures the named figure and exits with its verdict.
 */
#include "Goal.h"

#include "platform/process/Program.h"
#include "support/Application.h"
#include "support/Operator.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <regex>
#include <thread>

namespace torvi::bench {
namespace {

/// A figure's process leaves its verdict as its exit code; anything else is a failure too.
enum Verdict { Met = 0, Missed = 1, Failed = 2 };

constexpr char aloneFlag[] = "--one-figure";
// Read by the parent to choose the figures, and passed to the child for the benchmark library to
// read.
constexpr char filterFlag[] = "--benchmark_filter=";

std::string& detail()
{
    static std::string told;
    return told;
}

// A static inside a function, because goals in other source files add their names during static
// initialisation, when a plain global here might not be constructed yet.
std::vector<std::string>& figureNames()
{
    static std::vector<std::string> names;
    return names;
}

void printLine(const char* name, const char* rest)
{
    std::printf("%-28s %s\n", name, rest);
    std::fflush(stdout);
}

/// Prints the figure's line, and keeps its verdict.
class GoalReporter : public benchmark::BenchmarkReporter {
public:
    Verdict verdict = Failed; // until a figure has been measured

private:
    // Returning true lets the benchmarks go on; nothing is printed, so the library's usual heading
    // stays out of the table.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const char* name = run.run_name.function_name.c_str();
            if (run.error_occurred) {
                printLine(name, ("FAILED: " + run.error_message).c_str());
                verdict = Failed;
                continue;
            }
            // Read only after the error case has been left: a measurement that threw never set its
            // figure, and at() would throw for it.
            const double figure = run.counters.at("figure"), limit = run.counters.at("limit");
            std::printf("%-28s %9.2f %9.2f  %-4s  %s\n", name, figure, limit,
                        figure <= limit ? "met" : "MISS", run.report_label.c_str());
            std::fflush(stdout);
            verdict = figure <= limit ? Met : Missed;
        }
    }
};

/// Measures the figures that the filter names in this process; the one the parent asked for, in practice.
int measureHere(int argc, char* argv[])
{
    // Comes first, since it removes the flags that it recognises from argc and argv before the
    // application sees them.
    benchmark::Initialize(&argc, argv);
    const test::Application application(argc, argv);
    test::Operator nobody;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.verdict;
}

/// The figures whose names the filter matches as the benchmark library would: anywhere in the name, or, with
/// a leading minus, nowhere.
std::vector<std::string> chosenFigures(std::string filter)
{
    const bool excluding = filter.starts_with('-');
    if (excluding)
        filter.erase(0, 1);
    // A single dot matches every name, so no filter means all figures. The filter -Grid leaves out
    // GridFirstScreen and GridMemory, while a lone minus leaves out everything.
    const std::regex pattern(filter.empty() ? "." : filter, std::regex::extended);
    std::vector<std::string> chosen;
    for (const std::string& name : figureNames())
        if (std::regex_search(name, pattern) != excluding)
            chosen.push_back(name);
    return chosen;
}

/// Runs this program once for each figure chosen, prints their lines in turn, and fails when any figure
/// missed its limit or could not be measured.
int measureEachAlone(int argc, char* argv[])
{
    std::string filter;
    // When the flag is given more than once, the last one counts.
    for (int index = 1; index < argc; ++index)
        if (std::strncmp(argv[index], filterFlag, std::strlen(filterFlag)) == 0)
            filter = argv[index] + std::strlen(filterFlag);
    const test::Application application(argc, argv);

    std::printf("%-28s %9s %9s\n", "", "measured", "at most");
    std::fflush(stdout);
    int missed = 0, failed = 0;
    const std::vector<std::string> chosen = chosenFigures(filter);
    const double elapsed = seconds([&] {
        for (const std::string& name : chosen) {
            // Anchored so that a name cannot also select a longer one that contains it. The
            // library appends the fixed iteration count to the name, as in Fetch/iterations:1,
            // hence the slash as an alternative to the end.
            const QString alone = QString::fromStdString("^" + name + "(/|$)");
            const process::Outcome outcome = process::run({.program = QCoreApplication::applicationFilePath(),
                                                           .arguments = {aloneFlag, filterFlag + alone}});
            std::fwrite(outcome.errors.data(), 1, outcome.errors.size(), stderr);
            std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
            const int verdict = outcome.exitedNormally() ? outcome.exitCode : Failed;
            // Exit codes other than 0 and 1 count as failures, as does a process that did not exit
            // normally.
            if (verdict != Met && verdict != Missed) {
                // A child that could still report its own failure has printed a line already; this
                // one stands in only when there was no output.
                if (outcome.output.isEmpty())
                    printLine(name.c_str(), outcome.crashed ? "FAILED: crashed" : "FAILED: measured nothing");
                ++failed;
            } else if (verdict == Missed) {
                ++missed;
            }
            std::fflush(stdout);
        }
    });
    std::printf("%zu figures in %.0f s: %d missed, %d failed\n", chosen.size(), elapsed, missed, failed);
    // A filter that matches nothing fails as well, so a misspelt name does not pass for success.
    return chosen.empty() || missed > 0 || failed > 0 ? 1 : 0;
}

} // namespace

// The two texts are kept as pointers and used when the benchmark runs, so they must outlive the
// goal, as string literals do.
Goal::Goal(const char* name, const char* figure, double limit, std::function<double()> measure)
{
    const auto run = [=](benchmark::State& state) {
        try {
            for ([[maybe_unused]] auto once : state)
                state.counters["figure"] = measure();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
        state.counters["limit"] = limit;
        // Built after the measurement, so that whatever it told is included.
        state.SetLabel(figure + detail());
    };
    // One iteration, because the library would otherwise repeat a measurement until enough time
    // had passed; the repeats belong to the helpers below.
    benchmark::RegisterBenchmark(name, run)->Iterations(1);
    figureNames().emplace_back(name);
}

void tell(const QString& told)
{
    detail() += "; " + told.toStdString();
}

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double processorSeconds(const std::function<void()>& work)
{
    // The clock belongs to the calling thread, so work that is handed to other threads is not
    // counted.
    const auto now = [] {
        timespec time{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double start = now();
    work();
    return now() - start;
}

double alongside(const std::function<double()>& measured, const std::function<double()>& baseline)
{
    std::atomic<bool> done = false;
    double baselineTime = 0;
    int baselineRuns = 0;
    // An exception that left the thread's function would end the process, so it is carried over to
    // the caller's thread.
    std::exception_ptr failure;
    std::thread beside([&] {
        try {
            // Runs at least once even if the measured work is already done, so the mean below
            // never divides by zero.
            for (; !done || baselineRuns == 0; ++baselineRuns)
                baselineTime += baseline();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    const double time = [&] {
        // Stops and joins the thread even when the measured work throws, since destroying a thread
        // that is still joinable ends the process. The baseline run in progress is finished first.
        const auto joined = qScopeGuard([&] {
            done = true;
            beside.join();
        });
        return measured();
    }();
    if (failure)
        std::rethrow_exception(failure);
    // Measured work of 12 s beside three baseline runs of 3 s in total gives 12 / (3 / 3) = 12.
    return time / (baselineTime / baselineRuns);
}

double bestOf(int runs, const std::function<void()>& work)
{
    double best = seconds(work);
    // The first timing is taken above, so 7 runs make 7 timings, and fewer than 1 still make one.
    while (--runs > 0)
        best = std::min(best, seconds(work));
    return best;
}

namespace {

double middleOf(std::vector<double>& timings)
{
    // Needs at least one timing. Of 3 it takes the second smallest, of an even number the upper of
    // the two in the middle. The vector is left reordered.
    const auto middle = timings.begin() + static_cast<std::ptrdiff_t>(timings.size() / 2);
    std::nth_element(timings.begin(), middle, timings.end());
    return *middle;
}

} // namespace

double medianOf(int runs, const std::function<double()>& timing)
{
    std::vector<double> timings;
    while (runs-- > 0)
        timings.push_back(timing());
    return middleOf(timings);
}

double medianRatio(int runs, const std::function<double()>& measured, const std::function<double()>& baseline)
{
    std::vector<double> measurements, baselines;
    while (runs-- > 0) {
        measurements.push_back(measured());
        baselines.push_back(baseline());
    }
    // Each middle is found by itself, so the two may come from different turns.
    return middleOf(measurements) / middleOf(baselines);
}

double ratio(int runs, const std::function<void()>& measured, const std::function<void()>& baseline)
{
    double bestBaseline = seconds(baseline), bestMeasured = seconds(measured);
    // The baseline goes first in each turn, and the two best times may come from different turns.
    while (--runs > 0) {
        bestBaseline = std::min(bestBaseline, seconds(baseline));
        bestMeasured = std::min(bestMeasured, seconds(measured));
    }
    return bestMeasured / bestBaseline;
}

double residentMegabytes()
{
    // The first two fields are the total and the resident size in pages. With pages of 4,096
    // bytes, 25,600 resident pages are 100 MB. If the file cannot be read, the result is 0.
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace torvi::bench

int main(int argc, char* argv[])
{
    using namespace torvi::bench;
    const auto alone = std::find_if(
        argv + 1, argv + argc, [](const char* argument) { return std::strcmp(argument, aloneFlag) == 0; });
    if (alone == argv + argc)
        return measureEachAlone(argc, argv);
    // Moves the flag to the end, where the reduced count cuts it off; the other arguments keep
    // their order.
    std::rotate(alone, alone + 1, argv + argc); // the benchmark library refuses flags it does not know
    return measureHere(argc - 1, argv);
}

#include "Goal.h"

#include "support/Application.h"
#include "support/Operator.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace torvi::bench {
namespace {

class GoalReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override
    {
        std::printf("%-28s %9s %9s\n", "", "measured", "at most");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const char* name = run.run_name.function_name.c_str();
            if (run.error_occurred) {
                std::printf("%-28s FAILED: %s\n", name, run.error_message.c_str());
                continue;
            }
            const double figure = run.counters.at("figure"), limit = run.counters.at("limit");
            std::printf("%-28s %9.2f %9.2f  %-4s  %s\n", name, figure, limit,
                        figure <= limit ? "met" : "MISS", run.report_label.c_str());
        }
        std::fflush(stdout);
    }
};

} // namespace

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
        state.SetLabel(figure);
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1);
}

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double bestOf(int runs, const std::function<void()>& work)
{
    double best = seconds(work);
    while (--runs > 0)
        best = std::min(best, seconds(work));
    return best;
}

double ratio(int runs, const std::function<void()>& measured, const std::function<void()>& baseline)
{
    double bestBaseline = seconds(baseline), bestMeasured = seconds(measured);
    while (--runs > 0) {
        bestBaseline = std::min(bestBaseline, seconds(baseline));
        bestMeasured = std::min(bestMeasured, seconds(measured));
    }
    return bestMeasured / bestBaseline;
}

double residentMegabytes()
{
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace torvi::bench

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    const torvi::test::Application application(argc, argv);
    torvi::test::Operator nobody;
    torvi::bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

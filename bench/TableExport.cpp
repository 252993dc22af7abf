/*
 * Measures the exports to dBase and Paradox tables: how far memory climbs for 1,000,000 rows, and
 * how long the dBase one takes against plain text. The memory goals export 1,000 rows first and
 * then sample the process from a second thread during the large export; the speed goal runs both
 * formats on the same table.
 */
#include "Data.h"
#include "Goal.h"
#include "query/export/AnswerExporter.h"
#include "support/Installation.h"
#include "support/Operator.h"

#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>

namespace torvi::bench {
namespace {

using namespace query;

struct Workplace {
    explicit Workplace(int rows) { makeFiveColumnTable(database, "MERCE", rows); }

    /// As the query window does, into a file named "merce".
    void exportAs(ExportKind kind, int rows)
    {
        answer.run({text::format("select first %d * from MERCE", rows)});
        QuerySettings settings{0, "Esempio"};
        QWidget window;
        AnswerExporter(&window, answer, settings,
                       {installation.path(), installation.folder("lavoro"), "Esempio"})
            .carryOut({.kind = kind, .folder = installation.path(), .name = "merce"});
        user.read();
    }

    // Later members are built on earlier ones and destroyed before them, so this order must stay.
    test::Installation installation;
    test::Operator user;
    db::Connection database{installation.company()};
    db::Transaction transaction{database};
    AnswerSet answer{transaction};
};

/// The most that the process holds while the work runs, over what it held before. A thread samples it, since
/// these exports show no progress and so run no events.
double peakGrowth(const std::function<void()>& work)
{
    const double before = residentMegabytes();
    std::atomic<double> peak = before;
    std::atomic<bool> done = false;
    std::thread sampler([&] {
        while (!done) {
            // Load and store are separate steps, which is enough while this thread alone writes
            // the peak.
            peak = std::max(peak.load(), residentMegabytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    // Ends the sampler's loop; join would wait for ever without it.
    done = true;
    sampler.join();
    // A last reading covers growth since the latest sample: from 200 MB, a peak of 225 and a last
    // 228 give 28.
    return std::max(peak.load(), residentMegabytes()) - before;
}

double memoryOf(ExportKind kind)
{
    Workplace place(1'000'000);
    place.exportAs(kind, 1000);
    return peakGrowth([&] { place.exportAs(kind, 1'000'000); });
}

const Goal dBaseMemory("DbfExportMemory", "MB more for 1,000,000 rows than for 1,000", 30,
                       [] { return memoryOf(ExportKind::DBF); });
const Goal tableMemory("TableExportMemory", "MB more for 1,000,000 rows than for 1,000", 30,
                       [] { return memoryOf(ExportKind::Paradox); });

const Goal dBaseSpeed("DbfExport", "1,000,000 rows to dBase / to text", 2, [] {
    Workplace place(1'000'000);
    return ratio(
        3, [&] { place.exportAs(ExportKind::DBF, 1'000'000); },
        [&] { place.exportAs(ExportKind::Testo, 1'000'000); });
});

} // namespace
} // namespace torvi::bench

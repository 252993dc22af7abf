/*
 * Measures what leaves a query: a text export against isql-fb, the memory that the export adds,
 * and how print time grows with the page count. Each goal builds a workplace with its own table
 * and runs the program's exporter or printer on it, with dialogs answered by handlers set up
 * beforehand. The memory goal has its readings taken by a timer, and so relies on events being
 * handled during the export.
 */
#include "Data.h"
#include "Goal.h"
#include "platform/process/Program.h"
#include "query/export/AnswerExporter.h"
#include "query/print/AnswerPrinter.h"
#include "support/Installation.h"
#include "support/Printouts.h"
#include "support/Widgets.h"

#include <QTimer>

namespace torvi::bench {
namespace {

using namespace query;

struct Workplace {
    explicit Workplace(int rows) { makeFiveColumnTable(database, "MERCE", rows); }

    void exportText(int rows)
    {
        answer.run({text::format("select first %d * from MERCE", rows)});
        AnswerExporter(&window, answer, settings, options)
            .carryOut({.folder = installation.path(), .name = "merce.csv"});
    }

    /// From the dialog to a PDF file of that many pages.
    void print(int kind, int pages)
    {
        // Rows that fill one page of the kind: 1,000 pages take 56,000 rows for kind 0 and 43,000
        // for the others, which the 60,000 rows made by tenTimesThePages cover.
        const int recordsOnAPage = kind == 0 ? 56 : 43;
        answer.run(
            {text::format("select first %d ID, CODICE, IMPORTO, DATA from MERCE", pages * recordsOnAPage)});
        test::onNextDialog([kind](QWidget* dialog) {
            test::click(dialog, "RadioGroup1_" + QString::number(kind));
            test::click(dialog, "OKBtn");
        });
        // Kinds 0 and 1 bring a second dialog; its handler too is set before the click below
        // starts the printing.
        if (kind < 2)
            test::onNextDialog([](QWidget* range) { test::click(range, "ButtonAvvia"); });
        test::saveNextPreview(user, installation.path("merce.pdf"));
        AnswerPrinter(&window, options).ButtonStampaClick({answer, answer.look, "MERCE"});
    }

    // Declared in the order of dependence: the database opens the installation's company, the
    // transaction needs the database and the answer needs the transaction.
    test::Installation installation;
    test::Operator user;
    db::Connection database{installation.company()};
    db::Transaction transaction{database};
    AnswerSet answer{transaction};
    QuerySettings settings{0, "Esempio"};
    QueryOptions options{installation.path(), installation.folder("lavoro"), "Esempio"};
    QWidget window;
};

const Goal exportSpeed("TextExport", "1,000,000 rows exported / written by isql-fb", 1, [] {
    Workplace place(1'000'000);
    const QString script = place.installation.write("select.sql", "output merce.txt; select * from MERCE;");
    // Large starting values that the first run replaces; the least of three then counts.
    double ours = 1e9, theirs = 1e9;
    for (int run = 0; run < 3; ++run) {
        ours = std::min(ours, seconds([&] { place.exportText(1'000'000); }));
        // The embedded engine keeps its file from other processes.
        place.answer.close();
        place.transaction.rollback();
        place.database.close();
        QFile::remove("merce.txt");
        theirs = std::min(theirs, seconds([&] {
                              if (!process::run({"isql-fb",
                                                 {"-q", "-user", "SYSDBA", "-i", script,
                                                  place.installation.company().database}})
                                       .succeeded())
                                  throw Error("isql-fb failed");
                          }));
        // Reopened for the next run's export.
        place.database.open(place.installation.company());
    }
    return ours / theirs;
});

const Goal exportMemory("TextExportMemory", "MB more for 1,000,000 rows than for 1,000", 30, [] {
    Workplace place(1'000'000);
    // A small export first, so that what is set up once is already in the figure before.
    place.exportText(1000);
    const double before = residentMegabytes();
    double peak = before;
    QTimer sampler; // fires whenever the progress bar moves
    sampler.callOnTimeout([&] { peak = std::max(peak, residentMegabytes()); });
    sampler.start(1);
    place.exportText(1'000'000);
    return peak - before;
});

double tenTimesThePages(int kind)
{
    Workplace place(60'000);
    return ratio(
        5, [&] { place.print(kind, 1000); }, [&] { place.print(kind, 100); });
}

const Goal advanced("QueryPrintAdvanced", "1,000 pages / 100 pages", 12, [] { return tenTimesThePages(0); });
const Goal simple("QueryPrintSimple", "1,000 pages / 100 pages", 12, [] { return tenTimesThePages(1); });
const Goal fast("QueryPrintFast", "1,000 pages / 100 pages", 12, [] { return tenTimesThePages(2); });

} // namespace
} // namespace torvi::bench

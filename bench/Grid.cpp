/*
 * Checks that showing a table in the grid costs about the same for a million rows as for a
 * thousand, in time and in memory. Both figures build the two tables in a fresh installation, then
 * open a query, show it in a grid and paint it once.
 */
#include "Data.h"
#include "Goal.h"
#include "grid/QZVGrid.h"
#include "session/OpenSession.h"
#include "support/Installation.h"

#include <QCoreApplication>

namespace torvi::bench {
namespace {

/// A grid on a whole table, painted once.
struct FirstScreen {
    FirstScreen(TTabXForm& session, const QString& table) : query(session.IBTransaction1)
    {
        // A fixed size, so that both tables have the same area to paint.
        grid.resize(1000, 700);
        grid.showQuery(query, session, 1, table, [table] { return "SELECT * FROM " + table; });
        query.open();
        grid.show();
        QCoreApplication::processEvents();
        // Renders the grid into an image, so the painting is done before the constructor returns.
        grid.grab();
        if (query.isEmpty())
            throw Error("The grid shows no rows");
    }

    // Declared before the grid, which shows it, so that it is destroyed after the grid.
    db::QueryDataset query;
    TQZVGrid grid;
};

struct TwoTables {
    TwoTables()
    {
        makeFiveColumnTable(session->IBDatabase1, "MILLE", 1'000);
        makeFiveColumnTable(session->IBDatabase1, "MILIONE", 1'000'000);
        db::beginFreshView();
    }

    test::Installation installation;
    std::unique_ptr<TTabXForm> session = openSession(1);
};

const Goal time("GridFirstScreen", "first screen of 1,000,000 rows / of 1,000", 2, [] {
    TwoTables tables;
    // Each screen is a temporary, so its destruction is timed along with its opening.
    return ratio(
        10, [&] { FirstScreen(*tables.session, "MILIONE"); }, [&] { FirstScreen(*tables.session, "MILLE"); });
});

const Goal memory("GridMemory", "MB more for the first screen of 1,000,000 rows than of 1,000", 20, [] {
    TwoTables tables;
    const auto residentWith = [&](const QString& table) {
        // Still alive while the memory is read, because the return value is computed before local
        // objects are destroyed.
        const FirstScreen shown(*tables.session, table);
        return residentMegabytes();
    };
    // The small table goes first, so that what the first grid of a process loads once is not
    // charged to the large one.
    const double few = residentWith("MILLE");
    return residentWith("MILIONE") - few;
});

} // namespace
} // namespace torvi::bench

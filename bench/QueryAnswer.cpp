/*
 * Compares the time to open a query window on a table of 1,000,000 rows and paint it with the same
 * on 1,000 rows, which shows whether the first screen waits for the whole answer.
 */
#include "Data.h"
#include "Goal.h"
#include "query/window/IBLQuery.h"
#include "support/Installation.h"

namespace torvi::bench {
namespace {

void showFirstScreen(db::Connection& database, const QString& name)
{
    db::Transaction transaction(database);
    db::TableDataset table(transaction, name);
    query::TIBLQueryForm window(transaction, table, {.EseguiSubito = true});
    window.FormActivate();
    // Renders the window to a pixmap, so painting is timed too.
    window.grab();
}

const Goal firstScreen("QueryFirstScreen", "first screen of an answer of 1,000,000 rows / of 1,000", 2, [] {
    const test::Installation installation;
    db::Connection database(installation.company());
    makeFiveColumnTable(database, "MILIONE", 1'000'000);
    makeFiveColumnTable(database, "MILLE", 1'000);
    return ratio(
        9, [&] { showFirstScreen(database, "MILIONE"); }, [&] { showFirstScreen(database, "MILLE"); });
});

} // namespace
} // namespace torvi::bench

/*
 * Measures what the database layer adds to reading a million rows, by running the same query
 * through it and through a bare loop on the client library. Both loops read one table over
 * connections of their own, and each hands what it read to the benchmark library so that the
 * compiler cannot drop the reads. The quotient of their best times is the figure.
 */
#include "Data.h"
#include "Goal.h"
#include "support/Installation.h"

#include <benchmark/benchmark.h>
#include <ibase.h>

namespace torvi::bench {
namespace {

constexpr char query[] = "select ID, CODICE, DESCRIZIONE, IMPORTO, DATA from MILIONE";

void fetchBare(isc_db_handle& database)
{
    // Must equal the number of columns in the query, since it sizes the descriptor area and the
    // buffers.
    constexpr int columns = 5;
    ISC_STATUS_ARRAY status;
    // The client library requires handles to be zero before it fills them.
    isc_tr_handle transaction = 0;
    isc_stmt_handle statement = 0;
    // A varchar arrives with a two-byte length in front, so the widest column, of 50 characters in
    // a single-byte character set, takes 52 of the 64 bytes. Cells of 64 bytes also keep each one
    // aligned to 8.
    alignas(8) char area[XSQLDA_LENGTH(columns)] = {}, cells[columns][64];
    short nulls[columns];
    auto* output = reinterpret_cast<XSQLDA*>(area);
    output->version = SQLDA_VERSION1;
    output->sqln = columns;

    isc_start_transaction(status, &transaction, 1, &database, 0, nullptr);
    isc_dsql_allocate_statement(status, &database, &statement);
    if (isc_dsql_prepare(status, &transaction, &statement, 0, query, SQL_DIALECT_V6, output))
        throw Error("The bare statement was not prepared");
    // The prepare has filled in types and lengths, but the caller supplies the memory. Each fetch
    // overwrites the same cells.
    for (int column = 0; column < columns; ++column) {
        (output->sqlvar + column)->sqldata = cells[column];
        (output->sqlvar + column)->sqlind = &nulls[column];
    }
    isc_dsql_execute(status, &transaction, &statement, SQLDA_VERSION1, nullptr);
    // Zero means that a row was fetched; the end of the rows is reported as a nonzero code, which
    // ends the loop.
    while (isc_dsql_fetch(status, &statement, SQLDA_VERSION1, output) == 0)
        benchmark::DoNotOptimize(cells);
    isc_dsql_free_statement(status, &statement, DSQL_drop);
    isc_commit_transaction(status, &transaction);
}

void fetchOurs(db::Connection& database)
{
    db::Transaction transaction(database);
    for (const db::Record& row : transaction.select(query)) {
        for (int column = 0; column < 5; ++column)
            benchmark::DoNotOptimize(row.value(column));
    }
}

const Goal fetch("Fetch", "1,000,000 rows forward-only, every value read / bare client loop", 1.3, [] {
    const test::Installation installation;
    db::Connection database(installation.company());
    makeFiveColumnTable(database, "MILIONE", 1'000'000);

    ISC_STATUS_ARRAY status;
    isc_db_handle bare = 0;
    // The parameter block is a version byte, then for each item its tag, a length byte and the
    // text: 6 for SYSDBA, 7 for WIN1252. A changed text needs its length changed too.
    const QByteArray login = QByteArray(1, isc_dpb_version1) + char(isc_dpb_user_name) + "\6SYSDBA" +
                             char(isc_dpb_lc_ctype) + "\7WIN1252";
    isc_attach_database(status, 0, installation.company().database.toUtf8(), &bare,
                        static_cast<short>(login.size()), login);
    const double result = ratio(
        5, [&] { fetchOurs(database); }, [&] { fetchBare(bare); });
    // The raw handle has no owner that would close it, so it is detached here, before the
    // installation goes.
    isc_detach_database(status, &bare);
    return result;
});

} // namespace
} // namespace torvi::bench

/*
 * Rebuilds rows of UBICAZIONIGIACENZE from sums over movements and customer orders.
 * `recalculateLocation` and `recalculateLocationOn` both compute through `computeRow`, write with
 * `writeRow` and leave the commit to their caller; the `Rules` they pass hold the differences
 * between their queries. `recalculateLocations` lists an article's locations on a separate
 * transaction, runs the first of the two for each, and ends the session's work with one commit or
 * rollback.
 */
#include "warehouse/stock/Locations.h"

#include "platform/firebird/Columns.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Database.h"
#include "session/helpers/Dates.h"
#include "session/helpers/Numbers.h"

namespace torvi::warehouse {
namespace {

// Both fields shape the SQL itself: the condition is pasted in as text, and the extension rule
// chooses the one that `holdsExtension` writes.
struct Rules {
    NoExtension noExtension;
    const char* isPreUnload;
};
constexpr Rules onTheSession = {NoExtension::Null, "C.MOVIMENTAQPRESCARICATA > 0"};
constexpr Rules onAnyTransaction = {NoExtension::NullOrEmpty, "C.MOVIMENTAQPRESCARICATA < 0"};

// Takes two insertions, in this order: the pre-unload condition, then the one on the extension. A
// load of 10 with factor 1, an unload of 4 with factor -1 and a preload of 3 with factor 1 give a
// stock of 9.
constexpr char stockAtLocation[] = R"(
    select sum(M.QUANTITA * (coalesce(C.MOVIMENTAQPRESENTE, 0) + coalesce(C.MOVIMENTAQPRECARICATA, 0) -
            coalesce(C.MOVIMENTAQPRESCARICATA, 0))) as PRESENTE,
        max(iif(C.MOVIMENTAQPRESENTE > 0 or C.MOVIMENTAQPRECARICATA > 0, M.DATA, null)) as CARICO,
        max(iif(C.MOVIMENTAQPRESENTE < 0 or %s, M.DATA, null)) as SCARICO
    from MOVMAG M left join CAUMAG1 C on C.CODICE = M.CAUSALE
    where M.MAGAZZINO = :warehouse and M.CODICEARTICOLO = :code and M.UBICAZIONE = :location and %s)";

// Takes only the extension condition. An order of 8 with 3 delivered, 1 cancelled and a factor of
// 1 commits 4. The last condition also drops orders whose reason is not found.
constexpr char ordersAtLocation[] = R"(
    select sum((M.QUANTITAORDINATA - coalesce(M.QUANTITAEVASA, 0) - coalesce(M.QUANTITAANNULLATA, 0)) *
        C.INCORDCLICONQORD)
    from MOVORD M left join CAUORD C on C.CODICE = M.CAUSALE
    where M.MAGAZZINO = :warehouse and M.CODICEARTICOLO = :code and M.UBICAZIONEMERCE = :location and %s
        and C.INCORDCLICONQORD > 0)";

// The four matching columns identify the row, so a repeated recalculation updates it instead of
// adding another.
constexpr char writeRow[] = R"(
    update or insert into UBICAZIONIGIACENZE (MAGAZZINO, CODICEUBICAZIONE, CODICEARTICOLO, ESTENSIONECODICE,
        QUANTITAPRESENTE, QUANTITAIMPEGNATA, DATAULTIMOCARICO, DATAULTIMOSCARICO)
    values (:warehouse, :location, :code, :extension, :present, :committed, :lastLoad, :lastUnload)
    matching (MAGAZZINO, CODICEUBICAZIONE, CODICEARTICOLO, ESTENSIONECODICE))";

// The test for an empty prefix is needed because every code starts with an empty string: without
// the setting, no location at all would get a row.
bool isNotPutAway(TTabXForm& session, const Location& location)
{
    const QString prefix = session.ValoreTabX("TagNonUbicato");
    return !prefix.isEmpty() && location.code.startsWith(prefix);
}

// Stores null in place of `noDate`, so that value does not reach the date columns.
db::Value dateOrNull(QDate date)
{
    return date == noDate ? db::null : date;
}

/// The values that `writeRow` takes.
db::Params computeRow(db::Transaction& transaction, const Rules& rules, const Location& location,
                      const ArticleKey& article)
{
    // Serves both queries and then becomes the key part of the written row.
    const db::Params key = {{"warehouse", location.warehouse},
                            {"location", location.code},
                            {"code", article.code},
                            {"extension", article.extension}};
    const QString ofExtension = holdsExtension("M.ESTENSIONECODICEART", rules.noExtension);
    const db::Row stock =
        transaction.first(text::format(stockAtLocation, rules.isPreUnload, ofExtension), key).value();
    const double committed = transaction.scalar(text::format(ordersAtLocation, ofExtension), key).number();
    return db::joined(key, {{"present", Arrotonda(2, stock.number("PRESENTE"))},
                            {"committed", Arrotonda(2, committed)},
                            {"lastLoad", dateOrNull(stock.date("CARICO"))},
                            {"lastUnload", dateOrNull(stock.date("SCARICO"))}});
}

} // namespace

bool recalculateLocation(TTabXForm& session, const Location& location, const ArticleKey& article)
{
    // A location that gets no row counts as a success, so `recalculateLocations` goes on to the
    // next one.
    if (location.code.isEmpty() || isNotPutAway(session, location))
        return true;
    // Stands outside the `try`, so that a failed read reaches the caller as an exception and only
    // a failed write becomes a message and false.
    const db::Params row = computeRow(session.IBTransaction1, onTheSession, location, article);
    try {
        session.IBTransaction1.execute(writeRow, row);
        return true;
    } catch (const Error& error) {
        saveFailedStatement(error);
        ui::showError("Errore interno SQL. Ricalcolo Ubicazioni Giacenze fallito.");
        return false;
    }
}

bool recalculateLocationOn(db::Transaction& transaction, TTabXForm& session, const Location& location,
                           const ArticleKey& article)
{
    // Only the prefix is tested here; an empty code goes on and is written.
    if (isNotPutAway(session, location))
        return true;
    const db::Params row = computeRow(transaction, onAnyTransaction, location, article);
    try {
        transaction.execute(writeRow, row);
        return true;
    } catch (const Error& error) {
        ui::showError("Ricalcolo giacenza ubicazione fallito\r" + messageOf(error));
        return false;
    }
}

bool recalculateLocations(TTabXForm& session, db::Transaction& fresh, int warehouse,
                          const ArticleKey& article)
{
    // The sums must see every movement that the list does.
    db::beginFreshView();
    fresh.restart();
    const QStringList codes = fresh.texts(
        "select distinct UBICAZIONE from MOVMAG where MAGAZZINO = :warehouse and CODICEARTICOLO = :code and " +
            holdsExtension("ESTENSIONECODICEART", onTheSession.noExtension),
        {{"warehouse", warehouse}, {"code", article.code}, {"extension", article.extension}});
    // `fresh` supplies only the list; the sums and writes run on the session's transaction.
    for (const QString& code : codes) {
        if (!recalculateLocation(session, {warehouse, code}, article)) {
            // Undoes the rows already written for earlier locations, together with anything else
            // uncommitted on the session's transaction. The commit below likewise takes in the
            // caller's pending work.
            session.IBTransaction1.rollbackRetaining();
            return false;
        }
    }
    session.IBTransaction1.commitRetaining();
    return true;
}

} // namespace torvi::warehouse

/*
 * Recomputes an article's stock figures from its movements and orders, and stores them as its
 * PROGMAG row. Reads go through the ledger on one transaction and writes through another, which
 * rebuild() is given. There compute() gathers everything first, computedColumns() rounds it, and
 * only then is the row inserted if needed, updated and committed. usableQuantity() takes the
 * opposite way: it trusts the stored row and computes nothing from movements.
 */
#include "warehouse/stock/CommittedStock.h"

#include "platform/firebird/Columns.h"
#include "platform/text/Format.h"
#include "session/helpers/Database.h"
#include "warehouse/stock/Serials.h"

namespace torvi::warehouse {
namespace {

constexpr double leastAveragedQuantity = 0.01;

void requireEnd(const Period& period)
{
    if (!period.end.isValid())
        throw Error("La data finale del periodo non è una data valida");
}

void insertRow(db::Transaction& transaction, const db::Params& key)
{
    // Writes the key alone. The figures follow through updateRow() in the same transaction, so new
    // and existing rows share one path.
    transaction.execute("insert into PROGMAG " + db::columnsAndValues(key), key);
}

void updateRow(db::Transaction& transaction, int id, const db::Params& columns)
{
    // An update that meets no row is no SQL error. Without this check rebuild() would commit and
    // report success with nothing written.
    const QString sql = "update PROGMAG set " + db::assignments(columns) + " where ID = :ID";
    // The row was read in a newer view than this transaction's, which may not have it.
    if (transaction.execute(sql, db::joined(columns, {{"ID", id}})) == 0)
        throw db::DatabaseError("Progressivo non trovato", db::DatabaseError::Cause::Other, sql);
}

} // namespace

CommittedStock::CommittedStock(TTabXForm& session, db::Transaction& reading)
    : session_(session), reading_(reading), ledger_(session, reading, NoExtension::Null)
{
    // The figures are those committed at this point, so one object should not be kept to follow
    // later changes.
    reading.restart();
}

Period CommittedStock::withStart(Period period)
{
    // A start that is given wins over the opening's date. With opening 0, or an opening that is
    // not found, the start stays null, and opening() is where the latter throws.
    if (!period.start.isValid() && period.opening != 0) {
        const QString sql =
            "select DATAAPERTURA from APERTUREMAG where MAGAZZINO = :warehouse and IDAPERTURA = :id";
        period.start = reading_.scalar(sql, {{"warehouse", period.warehouse}, {"id", period.opening}}).date();
    }
    return period;
}

Quantities CommittedStock::quantities(const Period& period, const ArticleKey& article)
{
    requireEnd(period);
    // The movements do not tell what was already defective at the opening, so that part comes from
    // the stored row: 3 carried in and 2 from the movements make 5. Without a stored row nothing
    // is added.
    Quantities totals = totalQuantities(ledger_.movements(withStart(period), article));
    if (const auto stored = period.opening == 0 ? std::nullopt : ledger_.stored(period, article))
        totals.defective += stored->openingDefective;
    return totals;
}

OpenOrders CommittedStock::openOrders(const Period& period, const ArticleKey& article)
{
    requireEnd(period);
    // The period's own start and opening are left out on purpose of the range: an order placed
    // before the opening and still open has to count.
    return ledger_.openOrders({.warehouse = period.warehouse, .start = {1990, 1, 1}, .end = period.end},
                              article);
}

OpeningStock CommittedStock::opening(const Period& period, const ArticleKey& article)
{
    if (period.opening == 0)
        return {};
    const QDate day = withStart(period).start;
    if (!day.isValid())
        throw Error(text::format("L'apertura %d del magazzino %d non ha una data valida", period.opening,
                                 period.warehouse));
    // The range is the opening day alone, since openingStock() needs no later movement to find
    // what was carried in.
    return openingStock(ledger_.movements({period.warehouse, period.opening, day, day}, article), day);
}

CommittedStock::History CommittedStock::history(const Period& period, const ArticleKey& article)
{
    // The end is filled in here, not demanded as in quantities(), so prices can be asked for a
    // period that is still open.
    Period bounded = withStart(period);
    if (!bounded.end.isValid())
        bounded.end = QDate::currentDate();
    return {opening(bounded, article), ledger_.movements(bounded, article)};
}

AveragePrice CommittedStock::averagePrice(const Period& period, const ArticleKey& article)
{
    return averagePrice(history(period, article));
}

AveragePrice CommittedStock::averagePrice(const History& history)
{
    return session_.isOn("MetodoCalcoloPrezzoMedio")
               ? averageByMovement(history, false)
               : periodAverage(history.opening, history.movements, leastAveragedQuantity);
}

AveragePrice CommittedStock::averageOfPeriod(const Period& period, const ArticleKey& article)
{
    const auto [opening, movements] = history(period, article);
    return periodAverage(opening, movements, leastAveragedQuantity);
}

AveragePrice CommittedStock::averageByMovement(const Period& period, const ArticleKey& article, bool weighted)
{
    return averageByMovement(history(period, article), weighted);
}

AveragePrice CommittedStock::averageByMovement(const History& history, bool weighted)
{
    // Only the weighted average can count every reason. With `weighted` false the switch has no
    // effect, and the reasons that update the average are the ones used.
    const bool everyReason = weighted && !session_.isOn("CriteriCalcoloPrMedPonderato");
    return movingAverage(history.opening, history.movements,
                         everyReason ? Reasons::All : Reasons::UpdatingTheAverage);
}

QString CommittedStock::earlierLocation(const Period& period, const ArticleKey& article)
{
    return ledger_.earlierLocation(period.warehouse, article, withStart(period).start);
}

Progressive CommittedStock::compute(const Period& period, const ArticleKey& article)
{
    // One history serves both averages, which spares reading the movements again for each.
    // quantities() still requires the period's end, so a rebuild of a period without one throws
    // although the prices would not.
    const History prices = history(period, article);
    const LastDates lastDates = ledger_.lastDates(period.warehouse, article);
    // The purchase price is looked up by the last purchase date, so lastDates must be read before
    // this.
    return {.quantities = quantities(period, article),
            .orders = openOrders(period, article),
            .lastDates = lastDates,
            .lastPurchasePrice = ledger_.purchasePrice(period.warehouse, article, lastDates.purchase),
            .averagePrice = averagePrice(prices).price,
            .weighted = averageByMovement(prices, true)};
}

Outcome CommittedStock::rebuild(const Period& period, const ArticleKey& article, db::Transaction& writing)
{
    // All reading is done before the try block: a failed read reaches the caller as an exception,
    // with `writing` untouched.
    const auto stored = ledger_.stored(period, article);
    db::Params columns = computedColumns(compute(period, article), Rounding::Commercial);
    // The column is added only when a location was found, so the update never blanks UBICAZIONE or
    // replaces one already set.
    if (stored && stored->location.isEmpty() && session_.isOn("RecuperoUbicazioni")) {
        if (const QString location = earlierLocation(period, article); !location.isEmpty())
            columns.push_back({"UBICAZIONE", location});
    }
    // Firebird generators stand outside transactions, so a number drawn for an insert that is then
    // rolled back is not given out again.
    const int id = stored ? stored->id : session_.ValoreGeneratore("IDPROGMAGCOUNTER").integer();

    try {
        if (!stored)
            insertRow(writing, keyColumns(id, period, article));
        updateRow(writing, id, columns);
        // One commit covers insert and update, so a row with only its key is never left behind.
        // Retaining keeps `writing` usable for the next article.
        writing.commitRetaining();
        return {};
    } catch (const Error& error) {
        saveFailedStatement(error);
        writing.rollbackRetaining();
        return {"Errore interno SQL. Ricalcolo fallito."};
    }
}

Outcome rebuildTrackedSerials(TTabXForm& session, const ArticleKey& article)
{
    if (!tracksSerials(session))
        return {};
    try {
        recalculateSerialsOf(session.IBDatabase1, article);
        return {};
    } catch (const db::DatabaseError&) { // not of one serial, which would be named: their list is unreadable
        return {"Ricalcolo seriali fallito"};
    } catch (const Error& error) {
        return {messageOf(error)};
    }
}

double usableQuantity(db::Connection& company, const CompanySettings& switches, const Period& period,
                      const ArticleKey& article)
{
    // More than one row can match, as when a null and an empty extension both stand for none. The
    // order makes the choice stable: the null one first, then the lowest ID.
    const auto row = db::Transaction(company).first(
        "select QUANTITAPRESENTE, QPRECARICATA, QPRESCARICATA, ORDINIFOR, ORDINICLI, QUANTITADIFETT from PROGMAG "
        "where MAGAZZINO = :warehouse and IDAPERTURA = :opening and CODICE = :code and " +
            holdsExtension("ESTENSIONE", NoExtension::NullOrEmpty) + " order by ESTENSIONE nulls first, ID",
        {{"warehouse", period.warehouse},
         {"opening", period.opening},
         {"code", article.code},
         {"extension", article.extension}});
    // A missing row and a switch that is off both give 0. With 10 on hand, 4 in ORDINIFOR, 3 in
    // ORDINICLI and 1 defective, and only SottraiOrdC and SottraiDifettosi on, the result is 10 -
    // 3 - 1 = 6.
    const auto part = [&](const char* column, bool counts) {
        return row && counts ? row->number(column) : 0;
    };
    return withoutDust(part("QUANTITAPRESENTE", true) + part("QPRECARICATA", switches.SommaPrecarichi) -
                       part("QPRESCARICATA", switches.SottraiPrescarichi) +
                       part("ORDINIFOR", switches.SommaOrdF) - part("ORDINICLI", switches.SottraiOrdC) -
                       part("QUANTITADIFETT", switches.SottraiDifettosi));
}

} // namespace torvi::warehouse

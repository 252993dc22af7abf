/*
 * Recalculates the PROGMAG rows of a list of articles and, where the settings ask for it, their
 * serials. `SettaMagazzinoData` fixes the warehouse and period, `AggiungiArticolo` collects the
 * articles, and `Ricalcola` then works through them in up to two passes. For each article
 * `TRicalcoloProgMag` loads the stored row, computes the new figures from the `Ledger` and writes
 * them back. The period must be set before `Ricalcola`, and an article loaded before it is
 * recalculated.
 */
#include "warehouse/stock/RicalcolatoreProgressivi.h"

#include "platform/firebird/Columns.h"
#include "platform/text/Italian.h"
#include "session/helpers/Dates.h"
#include "warehouse/stock/Serials.h"

#include <QScopeGuard>

namespace torvi {

using namespace warehouse;

namespace {

// A setting that is missing or not a number counts as 0, which selects the period average in
// `averagePrice`.
int numberSetting(TTabXForm& session, const QString& name)
{
    return text::parseInteger(session.ValoreTabX(name)).value_or(0);
}

} // namespace

TRicalcolatoreProgressivi::TRicalcolatoreProgressivi(db::Transaction& transaction, SessionCell session)
    : statements_(transaction), session_(session),
      listsSerials_(tracksSerials(*session) && !session->isOn("MinimizzaRicalcSer"))
{
}

// Chooses the latest opening strictly before the end day: one dated 1 January serves an end of 2
// January but not of 1 January. Without an opening the period has number 0 and no start, so it
// takes in all earlier movements.
void TRicalcolatoreProgressivi::SettaMagazzinoData(int Magazzino, QDate Data)
{
    const QDate end = DataValida(Data) ? Data : latestDay;
    const auto opening =
        statements_["select IDAPERTURA, DATAAPERTURA from APERTUREMAG "
                    "where MAGAZZINO = :warehouse and DATAAPERTURA < :day order by DATAAPERTURA desc"]
            .first({{"warehouse", Magazzino}, {"day", end}});
    period_ = {.warehouse = Magazzino,
               .opening = opening ? opening->integer("IDAPERTURA") : 0,
               .start = opening ? opening->date("DATAAPERTURA") : QDate(),
               .end = end};
}

void TRicalcolatoreProgressivi::AggiungiArticolo(const QString& Codice, const QString& Estensione)
{
    const ArticleKey article = {Codice, Estensione};
    if (listed_.contains(article))
        return;
    // The serials are read before the article is listed, so if that read throws, the article can
    // be added again.
    if (listsSerials_)
        serials_ += serialsOf(statements_, article);
    listed_.insert(article);
    articles_.push_back(article);
}

// Articles and serials are separate passes with separate commits: a failure among the serials
// leaves the articles committed. The lists are not emptied, so a second call repeats the work.
void TRicalcolatoreProgressivi::Ricalcola(bool Commit)
{
    if (!articles_.empty())
        runPass(&TRicalcolatoreProgressivi::recalculateArticles, Commit);
    if (!serials_.isEmpty())
        runPass(&TRicalcolatoreProgressivi::recalculateSerials, Commit);
}

void TRicalcolatoreProgressivi::runPass(void (TRicalcolatoreProgressivi::*pass)(), bool commit)
{
    if (!commit)
        return (this->*pass)();
    // Runs on every way out. After an exception it undoes the pass; after the commit below there
    // is nothing left to undo.
    const auto undoFailure = qScopeGuard([this] { statements_.transaction().rollbackRetaining(); });
    (this->*pass)();
    statements_.transaction().commitRetaining();
}

void TRicalcolatoreProgressivi::recalculateArticles()
{
    TRicalcoloProgMag calculator(statements_.transaction(), session_);
    calculator.SettaPeriodo(period_);
    // One calculator serves all the articles, so its settings are read once. Each load replaces
    // the article and stored row of the one before, and the commit is left to `runPass`.
    for (const ArticleKey& article : articles_) {
        calculator.CaricaProgressivo(article);
        calculator.RicalcolaProgressivo(false);
    }
}

void TRicalcolatoreProgressivi::recalculateSerials()
{
    TRicalcoloSer calculator(statements_.transaction());
    for (const QString& serial : std::as_const(serials_))
        calculator.AggiornaSeriale(serial, false);
}

TRicalcoloProgMag::TRicalcoloProgMag(db::Transaction& transaction, SessionCell session)
    : ledger_(*session, transaction, NoExtension::NullOrEmpty), statements_(transaction),
      averageMethod_(numberSetting(*session, "MetodoCalcoloPrezzoMedio")),
      weightedReasons_(numberSetting(*session, "CriteriCalcoloPrMedPonderato") == 1
                           ? Reasons::UpdatingTheAverage
                           : Reasons::All),
      recoversLocations_(session->isOn("RecuperoUbicazioni"))
{
}

// An article without a row gets a default one, whose id of 0 makes `RicalcolaProgressivo` create
// it.
void TRicalcoloProgMag::CaricaProgressivo(const ArticleKey& article)
{
    article_ = article;
    stored_ = ledger_.stored(period_, article).value_or(StoredProgressive());
}

void TRicalcoloProgMag::RicalcolaProgressivo(bool Commit)
{
    const db::Params computed = computedColumns(compute(), Rounding::ByTheDatabase);
    // The new id is kept in `stored_`, so a second recalculation updates the same row. A generator
    // does not go back on a rollback, so numbers may be skipped.
    if (stored_.id == 0)
        stored_.id = statements_["select gen_id(IDPROGMAGCOUNTER, 1) from RDB$DATABASE"].scalar().integer();

    db::Params columns = db::joined(keyColumns(stored_.id, period_, article_), computed);
    columns.push_back({"UBICAZIONE", db::nullIfEmpty(location())});
    // The row is matched by id alone, since the extension may change from empty to null in the
    // same write. Columns not named here, such as GIACENZAINIZIALEDIF, keep their values.
    statements_["update or insert into PROGMAG " + db::columnsAndValues(columns) + " matching (ID)"].execute(
        columns);
    if (Commit)
        statements_.transaction().commitRetaining();
}

Progressive TRicalcoloProgMag::compute()
{
    const ArticleHistory history = ledger_.history(period_, article_);
    const Movements& movements = history.movements;
    // Without an opening, both averages start from a default `OpeningStock`.
    const OpeningStock opening =
        period_.opening == 0 ? OpeningStock() : openingStock(movements, period_.start);
    Progressive progressive = {
        .quantities = totalQuantities(movements),
        // An order placed before the opening is still open after it.
        .orders = ledger_.openOrders({.warehouse = period_.warehouse, .end = period_.end}, article_),
        .lastDates = history.lastDates,
        .lastPurchasePrice = history.lastPurchasePrice,
        .averagePrice = averagePrice(opening, movements),
        .weighted = movingAverage(opening, movements, weightedReasons_)};
    // The opening's defective quantity is stored apart and not found among the movements. With 2
    // stored and 3 moved the total is 5, and still 5 at the next run, because the sum starts
    // afresh.
    progressive.quantities.defective += stored_.openingDefective;
    return progressive;
}

// Any method other than 0 and 1 gives 0. The weighted average in `compute` is a separate figure
// and does not depend on this setting.
double TRicalcoloProgMag::averagePrice(const OpeningStock& opening, const Movements& movements) const
{
    switch (averageMethod_) {
    case 0:
        return periodAverage(opening, movements, 0).price;
    case 1:
        return movingAverage(opening, movements, Reasons::UpdatingTheAverage).price;
    default:
        return 0;
    }
}

QString TRicalcoloProgMag::location()
{
    if (!stored_.location.isEmpty() || !recoversLocations_)
        return stored_.location;
    // The search is strictly before this day, so the start of the period leaves out the present
    // opening and finds an older one. `latestDay` stands in when both dates are null.
    const QDate before = period_.start.isValid() ? period_.start : period_.end;
    return ledger_.earlierLocation(period_.warehouse, article_, before.isValid() ? before : latestDay);
}

} // namespace torvi

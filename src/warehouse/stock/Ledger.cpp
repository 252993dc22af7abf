/*
 * Reads what a recalculation needs of one article from MOVMAG, MOVORD and PROGMAG, through
 * statements kept by their SQL text. The constructor builds the where clauses that the queries
 * share, and the `keyOf` overloads supply the values for their parameters. `history` goes once
 * through all the article's movements and applies the reasons in memory, while `movements`,
 * `lastDates` and `purchasePrice` let the server join them. Both ways must give the same results,
 * so a change to a join condition or to a tie-break here belongs in its counterpart too.
 */
#include "warehouse/stock/Ledger.h"

#include "platform/firebird/Columns.h"
#include "platform/text/Format.h"

namespace torvi::warehouse {
namespace {

// Supplies the three parameters that the shared where clauses name, after whatever the caller adds
// in `more`.
db::Params keyOf(int warehouse, const ArticleKey& article, const db::Params& more = {})
{
    return db::joined(more,
                      {{"warehouse", warehouse}, {"code", article.code}, {"extension", article.extension}});
}

// A null date becomes the first or last day of the calendar, so one SQL text with `between :start
// and :end` serves open and closed periods alike. A period with only an end of 31 December 2023
// runs from 0001-01-01 to that day. A statement may leave some of these values unused: `movements`
// names no :opening.
db::Params keyOf(const Period& period, const ArticleKey& article)
{
    return keyOf(period.warehouse, article,
                 {{"opening", period.opening},
                  {"start", period.start.isValid() ? period.start : earliestDay},
                  {"end", period.end.isValid() ? period.end : latestDay}});
}

} // namespace

// Reasons are joined from the left even where one is required: the server then starts from the article's
// index, whatever its statistics say.
Ledger::Ledger(TTabXForm& session, db::Transaction& transaction, NoExtension noExtension)
    : statements_(transaction),
      movementsOfArticle_(" where M.MAGAZZINO = :warehouse and M.CODICEARTICOLO = :code and " +
                          holdsExtension("M.ESTENSIONECODICEART", noExtension)),
      progressivesOfArticle_(" where P.MAGAZZINO = :warehouse and P.CODICE = :code and " +
                             holdsExtension("P.ESTENSIONE", noExtension)),
      openingReason_(session.ValoreTabX("CausaleApertura")),
      closingReason_(session.ValoreTabX("CausaleChiusura"))
{
}

// The columns of a movement in the order in which `movements` selects them, read by position: a recalculation
// reads thousands of rows.
namespace {
// The positions are those of the select list, from 0 to 12. A column added to the select of
// `movements` must be added here at the same place, or every later value is read from its
// neighbour.
enum MovementColumn {
    reasonColumn,
    dateColumn,
    quantityColumn,
    priceColumn,
    updatesAverageColumn,
    presentColumn,
    boughtColumn,
    soldColumn,
    otherLoadsColumn,
    otherUnloadsColumn,
    preloadedColumn,
    preunloadedColumn,
    defectiveColumn,
};

// `history` selects the first four of those, then these.
enum HistoryColumn { documentDateColumn = priceColumn + 1, documentRowColumn, idColumn };

/// Which of a day's purchases gives the last price: the one of the last document row, then the last one.
struct PurchaseRank {
    // Comes first because the defaulted comparison goes through the fields in this order. A
    // purchase without a document row thus ranks below one that has it, as nulls come last in the
    // descending order of `purchasePrice`.
    bool hasRow = false;
    qint64 row = 0;
    qint64 id = 0;

    // Row 3 with id 50 beats row 2 with id 90; between two movements of row 3 the higher id wins.
    auto operator<=>(const PurchaseRank&) const = default;
};
} // namespace

// Selects the period's movements, oldest first and by id within a day. The test on
// NESSUNAOPERAZIONE stands in the join and not in the where clause, so a movement whose reason
// does nothing stays in the list and merely finds no factors.
Movements Ledger::movements(const Period& period, const ArticleKey& article)
{
    db::Statement& rows =
        statements_[R"(
        select M.CAUSALE, M.DATA, M.QUANTITA, M.PREZZO, C.AGGIORNAPREZZOMEDIO, C.MOVIMENTAQPRESENTE,
            C.MOVIMENTAQACQUISTATA, C.MOVIMENTAQVENDUTA, C.MOVIMENTAQALTRICARICHI, C.MOVIMENTAQALTRISCARICHI,
            C.MOVIMENTAQPRECARICATA, C.MOVIMENTAQPRESCARICATA, C.MOVIMENTAQDIFETTOSA
        from MOVMAG M left join CAUMAG1 C on C.CODICE = M.CAUSALE and coalesce(C.NESSUNAOPERAZIONE, 0) = 0)" +
                    movementsOfArticle_ + " and M.DATA between :start and :end order by M.DATA, M.ID"];
    Movements movements;
    for (const db::Record& row : rows.open(keyOf(period, article)))
        movements.push_back(movementOf(row));
    return movements;
}

// Only the list of movements is limited to the period. The last dates and the price candidates
// come from every movement of the article, which is why the query has no date condition and the
// period is tested in the loop.
ArticleHistory Ledger::history(const Period& period, const ArticleKey& article)
{
    // A movement's reason is looked up here rather than joined: its columns would cost every row its reading.
    db::Statement& rows = statements_["select M.CAUSALE, M.DATA, M.QUANTITA, M.PREZZO, M.RIFDATADOC, "
                                      "M.RIFNRIGADOC, M.ID from MOVMAG M" +
                                      movementsOfArticle_ + " order by M.DATA, M.ID"];
    const auto& reasons = this->reasons();
    const QDate start = period.start.isValid() ? period.start : earliestDay;
    const QDate end = period.end.isValid() ? period.end : latestDay;
    ArticleHistory history;
    LastDates& last = history.lastDates;
    struct Purchase {
        QDate day;
        PurchaseRank rank;
        double price = 0;
    };
    // Candidates are kept until the loop ends, because rows come by movement date while the last
    // purchase goes by document date: a later row can still bring a later document.
    std::vector<Purchase> purchases;
    for (const db::Record& row : rows.open(keyOf(period.warehouse, article))) {
        const QString code = row.text(reasonColumn);
        // The database's notion of equal codes is imitated by looking up the compared form. A code
        // that is not in CAUMAG1 gets a default reason, with factors of 0 and no updates, as an
        // unmatched left join would.
        const auto found = reasons.find(text::comparedForm(code));
        const Reason reason = found == reasons.end() ? Reason() : found->second;
        const QDate day = row.date(dateColumn);
        // Both ends are included and a movement without a date is left out, as `between` does in
        // `movements`.
        if (day.isValid() && day >= start && day <= end)
            history.movements.push_back({.kind = kindOf(code),
                                         .date = day,
                                         .quantity = row.number(quantityColumn),
                                         .price = row.number(priceColumn),
                                         .factors = reason.factors,
                                         .updatesAverage = reason.updatesAverage});
        // The last sale goes by the movement's own date, the last purchase below by the supplier's
        // document date.
        if (reason.updatesLastSale && day.isValid() && (!last.sale.isValid() || day > last.sale))
            last.sale = day;
        const QDate documentDay = row.date(documentDateColumn);
        if (reason.updatesLastPurchase && documentDay.isValid() &&
            (!last.purchase.isValid() || documentDay > last.purchase))
            last.purchase = documentDay;
        // Updating the price and updating the purchase date are separate flags of a reason. If the
        // latest document, of 10 May, only updates the date and the latest one with a price is of
        // 3 May, no candidate matches the day and the price stays 0.
        if (reason.updatesPurchasePrice && documentDay.isValid())
            purchases.push_back({documentDay,
                                 {!row.isNull(documentRowColumn), row.bigInteger(documentRowColumn),
                                  row.bigInteger(idColumn)},
                                 row.number(priceColumn)});
    }
    std::optional<PurchaseRank> best;
    for (const Purchase& purchase : purchases) {
        // Only purchases of the final last date compete, and the highest rank among them wins.
        // Without a last purchase nothing matches, since candidates have valid days.
        if (purchase.day == last.purchase && (!best || *best < purchase.rank)) {
            best = purchase.rank;
            history.lastPurchasePrice = purchase.price;
        }
    }
    return history;
}

const std::unordered_map<QString, Ledger::Reason>& Ledger::reasons()
{
    // The table is kept for the life of the ledger, so a reason changed afterwards is not noticed
    // by `history`, whereas the queries that join CAUMAG1 read it each time.
    if (reasons_)
        return *reasons_;
    reasons_.emplace();
    for (const db::Record& row : statements_.transaction().select(R"(
            select CODICE, coalesce(NESSUNAOPERAZIONE, 0), AGGIORNAPREZZOMEDIO, MOVIMENTAQPRESENTE,
                MOVIMENTAQACQUISTATA, MOVIMENTAQVENDUTA, MOVIMENTAQALTRICARICHI, MOVIMENTAQALTRISCARICHI,
                MOVIMENTAQPRECARICATA, MOVIMENTAQPRESCARICATA, MOVIMENTAQDIFETTOSA, AGGIORNADATAULTIMAVEND,
                AGGIORNADATAULTIMOACQ, AGGIORNAULTIMOPACQ
            from CAUMAG1)")) {
        // As `movements` joins them: a reason that does nothing moves no quantity and no average.
        const bool moves = row.integer(1) == 0;
        // These three flags are taken even from a reason that does nothing, because `lastDates`
        // and `purchasePrice` join CAUMAG1 without testing NESSUNAOPERAZIONE.
        Reason reason = {.updatesLastSale = row.integer(11) == 1,
                         .updatesLastPurchase = row.integer(12) == 1,
                         .updatesPurchasePrice = row.integer(13) == 1};
        if (moves) {
            reason.updatesAverage = row.integer(2) == 1;
            reason.factors = {.present = row.number(3),
                              .bought = row.number(4),
                              .sold = row.number(5),
                              .otherLoads = row.number(6),
                              .otherUnloads = row.number(7),
                              .preloaded = row.number(8),
                              .preunloaded = row.number(9),
                              .defective = row.number(10)};
        }
        // If two codes have the same compared form, the first one read is kept.
        reasons_->emplace(text::comparedForm(row.text(0)), reason);
    }
    return *reasons_;
}

// An empty setting matches nothing; otherwise movements without a reason would count as openings
// or closings. Closing is tested first, so it wins where both settings hold the same code.
Movement::Kind Ledger::kindOf(const QString& reason) const
{
    const auto is = [&](const QString& setting) { return !setting.isEmpty() && reason == setting; };
    return is(closingReason_)   ? Movement::Kind::Closing
           : is(openingReason_) ? Movement::Kind::Opening
                                : Movement::Kind::Ordinary;
}

// Fits only rows selected by `movements`: from position 4 on, those of `history` hold other
// columns.
Movement Ledger::movementOf(const db::Record& row) const
{
    return {.kind = kindOf(row.text(reasonColumn)),
            .date = row.date(dateColumn),
            .quantity = row.number(quantityColumn),
            .price = row.number(priceColumn),
            .factors = {.present = row.number(presentColumn),
                        .bought = row.number(boughtColumn),
                        .sold = row.number(soldColumn),
                        .otherLoads = row.number(otherLoadsColumn),
                        .otherUnloads = row.number(otherUnloadsColumn),
                        .preloaded = row.number(preloadedColumn),
                        .preunloaded = row.number(preunloadedColumn),
                        .defective = row.number(defectiveColumn)},
            .updatesAverage = row.integer(updatesAverageColumn) == 1};
}

// The inner select computes what is still open on each order row, and the outer one weighs it with
// the factors of its reason. With 10 ordered, 4 delivered and 1 cancelled, 5 are open, and a
// customer factor of 1 adds 5 to the second sum. MOVORD takes the alias M so that the where clause
// written for MOVMAG fits it too.
OpenOrders Ledger::openOrders(const Period& period, const ArticleKey& article)
{
    db::Statement& sums = statements_[R"(
        select sum(APERTA * INCORDFORCONQORD), sum(APERTA * INCORDCLICONQORD),
            sum(APERTA * INCORDFORCONQORD * NOECOMMERCE), sum(APERTA * INCORDCLICONQORD * NOECOMMERCE)
        from (
            select C.INCORDFORCONQORD, C.INCORDCLICONQORD, M.NOECOMMERCE, coalesce(M.QUANTITAORDINATA, 0) -
                coalesce(M.QUANTITAEVASA, 0) - coalesce(M.QUANTITAANNULLATA, 0) as APERTA
            from MOVORD M left join CAUORD C on C.CODICE = M.CAUSALE)" +
                                      movementsOfArticle_ + " and M.DATA between :start and :end)"];
    // Sums without a group by give one row even when no order matches, so there is a row to take.
    const db::Row row = sums.first(keyOf(period, article)).value();
    const auto sum = [&](int field) { return withoutDust(row.number(field)); };
    // Filled by position: the order of the select list must remain that of the fields of
    // `OpenOrders`.
    return {sum(0), sum(1), sum(2), sum(3)};
}

// Each `iif` gives null for a reason without the flag, and `max` skips nulls, so one reading finds
// both dates. They need not come from the same movement.
LastDates Ledger::lastDates(int warehouse, const ArticleKey& article)
{
    db::Statement& dates = statements_[R"(
        select max(iif(C.AGGIORNADATAULTIMAVEND = 1, M.DATA, null)),
            max(iif(C.AGGIORNADATAULTIMOACQ = 1, M.RIFDATADOC, null))
        from MOVMAG M left join CAUMAG1 C on C.CODICE = M.CAUSALE)" +
                                       movementsOfArticle_];
    const db::Row row = dates.first(keyOf(warehouse, article)).value();
    return {.sale = row.date(0), .purchase = row.date(1)};
}

double Ledger::purchasePrice(int warehouse, const ArticleKey& article, QDate documentDate)
{
    // No document can equal a null date, so the query is spared.
    if (!documentDate.isValid())
        return 0;
    return statements_["select first 1 M.PREZZO from MOVMAG M left join CAUMAG1 C on C.CODICE = M.CAUSALE" +
                       movementsOfArticle_ +
                       " and M.RIFDATADOC = :day and C.AGGIORNAULTIMOPACQ = 1 "
                       "order by M.RIFNRIGADOC desc, M.ID desc"]
        .scalar(keyOf(warehouse, article, {{"day", documentDate}}))
        .number();
}

// The row is sought by warehouse, opening, code and extension; the period's dates play no part. No
// result tells the caller that a new row is needed.
std::optional<StoredProgressive> Ledger::stored(const Period& period, const ArticleKey& article)
{
    // Where a null and an empty extension both have a row, rewriting the second would give it the first's
    // key.
    const QString sql = "select P.ID, P.GIACENZAINIZIALEDIF, P.UBICAZIONE from PROGMAG P" +
                        progressivesOfArticle_ +
                        " and P.IDAPERTURA = :opening order by P.ESTENSIONE nulls first, P.ID";
    const auto row = statements_[sql].first(keyOf(period, article));
    if (!row)
        return std::nullopt;
    return StoredProgressive{row->integer("ID"), row->number("GIACENZAINIZIALEDIF"), row->text("UBICAZIONE")};
}

// Each progressive gets its opening's date from APERTUREMAG. A row without such an opening has a
// null date: the comparison drops it when `before` is given, and the descending order puts it last
// otherwise.
QString Ledger::earlierLocation(int warehouse, const ArticleKey& article, QDate before)
{
    const QString sql =
        "select first 1 P.UBICAZIONE from PROGMAG P "
        "left join APERTUREMAG A on A.MAGAZZINO = P.MAGAZZINO and A.IDAPERTURA = P.IDAPERTURA" +
        progressivesOfArticle_ + " and P.UBICAZIONE is not null" +
        (before.isValid() ? " and A.DATAAPERTURA < :before" : "") + " order by A.DATAAPERTURA desc";
    return statements_[sql].scalar(keyOf(warehouse, article, {{"before", before}})).text();
}

} // namespace torvi::warehouse

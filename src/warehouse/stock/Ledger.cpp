#include "warehouse/stock/Ledger.h"

#include "platform/firebird/Columns.h"

namespace torvi::warehouse {
namespace {

db::Params keyOf(int warehouse, const ArticleKey& article, const db::Params& more = {})
{
    return db::joined(more,
                      {{"warehouse", warehouse}, {"code", article.code}, {"extension", article.extension}});
}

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

Movement Ledger::movementOf(const db::Record& row) const
{
    const QString reason = row.text("CAUSALE");
    const auto is = [&](const QString& setting) { return !setting.isEmpty() && reason == setting; };
    return {.kind = is(closingReason_)   ? Movement::Kind::Closing
                    : is(openingReason_) ? Movement::Kind::Opening
                                         : Movement::Kind::Ordinary,
            .date = row.date("DATA"),
            .quantity = row.number("QUANTITA"),
            .price = row.number("PREZZO"),
            .factors = {.present = row.number("MOVIMENTAQPRESENTE"),
                        .bought = row.number("MOVIMENTAQACQUISTATA"),
                        .sold = row.number("MOVIMENTAQVENDUTA"),
                        .otherLoads = row.number("MOVIMENTAQALTRICARICHI"),
                        .otherUnloads = row.number("MOVIMENTAQALTRISCARICHI"),
                        .preloaded = row.number("MOVIMENTAQPRECARICATA"),
                        .preunloaded = row.number("MOVIMENTAQPRESCARICATA"),
                        .defective = row.number("MOVIMENTAQDIFETTOSA")},
            .updatesAverage = row.integer("AGGIORNAPREZZOMEDIO") == 1};
}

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
    const db::Row row = sums.first(keyOf(period, article)).value();
    const auto sum = [&](int field) { return withoutDust(row.number(field)); };
    return {sum(0), sum(1), sum(2), sum(3)};
}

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
    if (!documentDate.isValid())
        return 0;
    return statements_["select first 1 M.PREZZO from MOVMAG M left join CAUMAG1 C on C.CODICE = M.CAUSALE" +
                       movementsOfArticle_ +
                       " and M.RIFDATADOC = :day and C.AGGIORNAULTIMOPACQ = 1 "
                       "order by M.RIFNRIGADOC desc, M.ID desc"]
        .scalar(keyOf(warehouse, article, {{"day", documentDate}}))
        .number();
}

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

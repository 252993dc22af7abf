/*
 * Answers two questions about movements, each with a single query: the wording of an operation,
 * from its reason's template, and what an article last cost.
 */
#include "warehouse/stock/MovementDetails.h"

#include "platform/text/Italian.h"

namespace torvi::warehouse {

QString operationName(db::Transaction& transaction, const QString& reason, const QString& documentNumber,
                      QDate documentDate)
{
    // Both placeholders are replaced wherever they occur; a template without them comes back
    // unchanged.
    return transaction
        .scalar("select NOMEOPERAZIONE from CAUMAG1 where CODICE = :reason", {{"reason", reason}})
        .text()
        .replace("<RifNumDoc>", documentNumber)
        .replace("<RifDataDoc>", text::date(documentDate));
}

PurchaseCost lastPurchaseCost(db::Connection& company, int warehouse, const ArticleKey& article)
{
    // The temporary transaction lasts for this statement only and is separate from the caller's,
    // whose uncommitted movements it does not see.
    const auto row = db::Transaction(company).first(
        "select first 1 M.PREZZO, M.PERCONERI, M.MOVINVALUTA, D.DESCRIZIONE from MOVMAG M "
        "left join CAUMAG1 C on C.CODICE = M.CAUSALE left join DIVISE D on D.CODICE = M.CODICEVALUTA "
        "where M.MAGAZZINO = :warehouse and M.CODICEARTICOLO = :code and C.AGGIORNAULTIMOPACQ = 1 and " +
            holdsExtension("M.ESTENSIONECODICEART", NoExtension::NullOrEmpty) +
            " order by M.DATA desc, M.ID desc",
        {{"warehouse", warehouse}, {"code", article.code}, {"extension", article.extension}});
    if (!row)
        return {};
    const double price = row->number("PREZZO");
    const double charges = row->number("PERCONERI");
    // The charges are a percentage on top of the price: 200 with charges of 10 costs 220. The
    // currency is named only where MOVINVALUTA is "1".
    return {.chargesPercent = charges,
            .cost = price + price * charges / 100,
            .currency = row->text("MOVINVALUTA") == u"1" ? row->text("DESCRIZIONE") : QString()};
}

} // namespace torvi::warehouse

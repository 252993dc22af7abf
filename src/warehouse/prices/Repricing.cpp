/*
 * Works out an article's cost, markup and sale price again when one price changes, and writes them
 * to ANAMAG. Both setters read the row once with readPrices(), compute in memory and store through
 * writePrices(). After a new supplier's list price the net comes first, then the cost, and the
 * sale price with its markup last, because both branches that make them need the cost.
 */
#include "warehouse/prices/Repricing.h"

#include "platform/firebird/Columns.h"
#include "warehouse/prices/CustomerPrices.h"
#include "warehouse/prices/PriceList.h"

#include <array>

namespace torvi::warehouse {
namespace {

using Discounts = std::array<double, 3>;

double discounted(double price, const Discounts& discounts)
{
    // The discounts apply one after the other, not as a sum: 100 with 10 and 5 gives 90, then
    // 85.5. One above 100 counts as 100 and makes the price 0.
    for (const double percent : discounts) {
        if (percent > 0)
            price = price * (100 - std::min(percent, 100.0)) / 100;
    }
    return price;
}

double increased(double price, double percent)
{
    return percent > 0 ? price * (100 + percent) / 100 : price;
}

double markup(double price, double cost)
{
    // A cost of practically 0 gives 0 instead of a division by it. A price of 150 on a cost of 120
    // gives 25.
    return cost <= 0.0000001 ? 0 : (price - cost) * 100 / cost;
}

std::optional<db::Row> readPrices(TTabXForm& session, const ArticleKey& article)
{
    return session.IBTransaction1.first(
        "select SCONTO1, SCONTO2, SCONTO3, PREZZOACQUISTONETTO, PERCONERI, NETTOPIUONERI, PERCRICARICOVENDITA, "
        "PREZZOVENDITA from ANAMAG where CODICE = :code and " +
            holdsExtension("ESTENSIONE", NoExtension::Null),
        {{"code", article.code}, {"extension", article.extension}});
}

bool writePrices(TTabXForm& session, const ArticleKey& article, const db::Params& columns)
{
    const QString ofExtension = article.extension.isEmpty() ? "" : " and ESTENSIONE = :extension";
    return tryWrite(session.IBTransaction1,
                    "update ANAMAG set " + db::assignments(columns) + " where CODICE = :code" + ofExtension,
                    db::joined(columns, {{"code", article.code}, {"extension", article.extension}}));
}

/// Nothing when the band has none for the article, or the company no price procedure.
std::optional<Discounts> baseDiscounts(TTabXForm& session, const ArticleKey& article)
{
    try {
        const auto terms = callPriceProcedure(session.IBTransaction1, "TROVAPREZZICONSCONTI",
                                              {{"FASCIA", session.ValoreTabX("IDFasciaScoBase")},
                                               {"ARTICOLO", article.code},
                                               {"ESTENSIONE", listedExtension(article.extension)},
                                               {"QUANTITA", 1},
                                               {"DATA", QDateTime::currentDateTime()}});
        if (!terms || terms->number("PREZZOSCONTATO") == -1)
            return std::nullopt;
        const Discounts discounts = {terms->number("SCONTOUNO"), terms->number("SCONTODUE"),
                                     terms->number("SCONTOTRE")};
        // Three zeros count as no discounts. Otherwise the caller would put the sale price at the
        // full list price instead of using the markup.
        return std::ranges::max(discounts) > 0 ? std::optional(discounts) : std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

bool setSalePrice(TTabXForm& session, const ArticleKey& article, double price)
{
    const auto stored = readPrices(session, article);
    // Only a null cost, or a missing row, is replaced by the price, which makes the markup 0. A
    // stored cost of 0 stays 0.
    const double cost = stored && !stored->isNull("NETTOPIUONERI") ? stored->number("NETTOPIUONERI") : price;
    return writePrices(
        session, article,
        {{"NETTOPIUONERI", cost}, {"PERCRICARICOVENDITA", markup(price, cost)}, {"PREZZOVENDITA", price}});
}

bool setSupplierListPrice(TTabXForm& session, const ArticleKey& article, double listPrice)
{
    const auto row = readPrices(session, article);
    const auto stored = [&](const char* column) { return row ? row->number(column) : 0; };

    const double net = listPrice > 0
                           ? discounted(listPrice, {stored("SCONTO1"), stored("SCONTO2"), stored("SCONTO3")})
                           : stored("PREZZOACQUISTONETTO");
    // A list price of 100 with discounts 10 and 5 and a PERCONERI of 2 gives a net of 85.5 and a
    // cost of 87.21. With neither a list price nor a net there is nothing to start from, and the
    // stored cost stays.
    const double cost =
        listPrice > 0 || net > 0 ? increased(net, stored("PERCONERI")) : stored("NETTOPIUONERI");
    bool written = writePrices(
        session, article,
        {{"PREZZOLISTINOFORNITORE", listPrice}, {"NETTOPIUONERI", cost}, {"PREZZOACQUISTONETTO", net}});

    double sale = stored("PREZZOVENDITA");
    if (const auto discounts = baseDiscounts(session, article)) {
        // These discounts apply to the list price, not to the net: 100 less 10 is a sale price of
        // 90, which on a cost of 60 is a markup of 50. Without a list price the stored sale price
        // stays, and only the markup is made anew.
        if (listPrice > 0)
            sale = discounted(listPrice, *discounts);
        if (markup(sale, cost) != stored("PERCRICARICOVENDITA"))
            written &= writePrices(session, article, {{"PERCRICARICOVENDITA", markup(sale, cost)}});
    } else if (cost > 0 || listPrice > 0) {
        // A list price makes the cost afresh, and a full discount makes it 0: the old sale price is stale.
        sale = increased(cost, stored("PERCRICARICOVENDITA"));
    }
    // The write stands before `written`, so the sale price is still tried after an earlier write
    // has failed.
    return writePrices(session, article, {{"PREZZOVENDITA", sale}}) && written;
}

} // namespace torvi::warehouse

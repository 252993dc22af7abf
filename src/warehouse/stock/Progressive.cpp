/*
 * Turns a computed progressive into the column values of its PROGMAG row. `keyColumns` gives the
 * identity and `computedColumns` the derived figures; a caller joins the two to write the row.
 */
#include "warehouse/stock/Progressive.h"

#include "session/helpers/Numbers.h"

namespace torvi::warehouse {

// An empty extension is written as null, so rewriting a row that held an empty one changes its
// key.
db::Params keyColumns(int id, const Period& period, const ArticleKey& article)
{
    return {{"ID", id},
            {"MAGAZZINO", period.warehouse},
            {"IDAPERTURA", period.opening},
            {"CODICE", article.code},
            {"ESTENSIONE", db::nullIfEmpty(article.extension)}};
}

db::Params computedColumns(const Progressive& progressive, Rounding rounding)
{
    const auto quantity = [&](double value) {
        return rounding == Rounding::Commercial ? Arrotonda(2, value) : value;
    };
    const auto price = [&](double value) {
        return rounding == Rounding::Commercial ? Arrotonda(3, value) : value;
    };
    // The names are bound by position. If `lastPurchasePrice` and `averagePrice` changed places in
    // `Progressive`, both being doubles, this would still compile and write each price to the
    // other's column.
    const auto& [quantities, orders, lastDates, lastPurchasePrice, averagePrice, weighted] = progressive;
    // With commercial rounding, quantities and prices pass through `Arrotonda`; otherwise the
    // values go out as computed. Dates and the negative-stock flag are the same either way.
    return {{"QUANTITAPRESENTE", quantity(quantities.present)},
            {"QACQUISTATA", quantity(quantities.bought)},
            {"QVENDUTA", quantity(quantities.sold)},
            {"QALTRICARICHI", quantity(quantities.otherLoads)},
            {"QALTRISCARICHI", quantity(quantities.otherUnloads)},
            {"QPRECARICATA", quantity(quantities.preloaded)},
            {"QPRESCARICATA", quantity(quantities.preunloaded)},
            {"QUANTITADIFETT", quantity(quantities.defective)},
            {"ULTIMOPREZZOACQUISTO", price(lastPurchasePrice)},
            {"ULTIMADATAACQUISTO", lastDates.purchase},
            {"ULTIMADATAVENDITA", lastDates.sale},
            {"ORDINICLI", quantity(orders.byCustomers)},
            {"ORDINIFOR", quantity(orders.fromSuppliers)},
            {"PREZZOMEDIO", price(averagePrice)},
            {"PREZZOMEDIOPONDERATO", price(weighted.price)},
            {"QNOECOMMERCECLI", quantity(orders.byCustomersNotOnline)},
            {"QNOECOMMERCEFOR", quantity(orders.fromSuppliersNotOnline)},
            {"STATUSNEGATIVITA", weighted.wentNegative}};
}

} // namespace torvi::warehouse

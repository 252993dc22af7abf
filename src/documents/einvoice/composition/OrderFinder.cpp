/*
 * Finds the customer order behind an invoice row by comparing goods across documents, from a
 * linked invoice to its delivery note and from there to the order. Each document is read on the
 * first question about it and kept in a map by its id, so later rows are answered from memory. The
 * three statements are prepared once and opened again with a new id.
 */
#include "documents/einvoice/composition/OrderFinder.h"

#include "session/helpers/Texts.h"

namespace torvi::fte {

OrderFinder::OrderFinder(db::Transaction& transaction)
    : invoiceRows_(transaction, R"(
        select CODICEARTICOLO, ESTENSIONECODICE, DESCRIZIONE, PREZZOUNITARIO, RIFDDT
        from RIGHE where CODICEFATTURA = :id order by NRIGA)"),
      deliveryRows_(transaction, R"(
        select R.CODICEARTICOLO, R.ESTENSIONECODICE, R.DESCRIZIONE, R.PREZZOUNITARIO,
               O.ID as IDORDINE, O.NUMEROORDINECLI, O.DATAORDINECLI
        from RIGHEDDT R
        left join MOVORD M on M.ID = R.RIFMOVORD
        left join ORDC O on O.ID = M.RIFIDDOC
        where R.CODICEDOCUMENTO = :id
        order by O.DATAORDINECLI nulls last, O.NUMEROORDINECLI nulls last)"),
      orderRows_(transaction, R"(
        select CODICEARTICOLO, ESTENSIONECODICE, DESCRIZIONE, PREZZOUNITARIO
        from RIGHEORDC where CODICEDOCUMENTO = :id)")
{
}

Reference OrderFinder::throughDeliveryNote(int deliveryNoteId, const db::Record& row)
{
    const auto [entry, isNew] = ordersByDeliveryNote_.try_emplace(deliveryNoteId);
    std::map<Goods, Reference>& orders = entry->second;
    // The entry exists before the query runs, so a delivery note without any order leaves an empty
    // map and is not read again.
    if (isNew) {
        for (const db::Record& delivered : deliveryRows_.open({{"id", deliveryNoteId}})) {
            // Being linked to an order is not enough: the order must list the same goods. This
            // opens orderRows_ while deliveryRows_ is still being read, which is why they are
            // separate statements.
            if (!delivered.isNull("IDORDINE") && isOrdered(delivered.integer("IDORDINE"), delivered))
                orders.try_emplace(goodsOf(delivered), Reference{delivered.text("NUMEROORDINECLI"),
                                                                 delivered.date("DATAORDINECLI")});
        }
    }
    const auto found = orders.find(goodsOf(row));
    return found == orders.end() ? Reference() : found->second;
}

Reference OrderFinder::throughInvoice(int invoiceId, const db::Record& row)
{
    const auto [entry, isNew] = deliveryNotesByInvoice_.try_emplace(invoiceId);
    std::map<Goods, int>& deliveryNotes = entry->second;
    if (isNew) {
        // If two rows bill the same goods from delivery notes 12 and 15, the one with the lower
        // NRIGA decides.
        for (const db::Record& billed : invoiceRows_.open({{"id", invoiceId}}))
            deliveryNotes.try_emplace(goodsOf(billed), billed.integer("RIFDDT"));
    }
    const auto found = deliveryNotes.find(goodsOf(row));
    return found == deliveryNotes.end() ? Reference() : throughDeliveryNote(found->second, row);
}

bool OrderFinder::isOrdered(int orderId, const db::Record& row)
{
    const auto [entry, isNew] = goodsByOrder_.try_emplace(orderId);
    if (isNew) {
        for (const db::Record& ordered : orderRows_.open({{"id", orderId}}))
            entry->second.insert(exactGoodsOf(ordered));
    }
    return entry->second.contains(exactGoodsOf(row));
}

OrderFinder::Goods OrderFinder::goodsOf(const db::Record& row)
{
    // As the database compares texts: trailing blanks do not count.
    const auto compared = [&](const char* field) { return TogliSpaziFinali(row.text(field)); };
    return {compared("CODICEARTICOLO"), compared("ESTENSIONECODICE"), compared("DESCRIZIONE"),
            row.number("PREZZOUNITARIO")};
}

// Here a null field differs from an empty one: a delivered row with a null extension does not
// match an order row whose extension is "". goodsOf alone would take them as equal.
OrderFinder::ExactGoods OrderFinder::exactGoodsOf(const db::Record& row)
{
    return {goodsOf(row),
            {row.isNull("CODICEARTICOLO"), row.isNull("ESTENSIONECODICE"), row.isNull("DESCRIZIONE"),
             row.isNull("PREZZOUNITARIO")}};
}

} // namespace torvi::fte

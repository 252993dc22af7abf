#pragma once

#include "documents/einvoice/composition/Draft.h"

#include <array>
#include <set>

namespace torvi::fte {

/// Traces an invoice row to the customer order behind it. Rows of different documents stand for the same
/// goods when article, extension, description and unit price agree. Each document is read once, however many
/// rows ask about it. Internal to this folder.
class OrderFinder {
public:
    explicit OrderFinder(db::Transaction& transaction);

    /// The earliest order that the delivery note fulfils with the row's goods.
    Reference throughDeliveryNote(int deliveryNoteId, const db::Record& row);
    /// The same for the delivery note that the invoice bills the row's goods from.
    Reference throughInvoice(int invoiceId, const db::Record& row);

private:
    using Goods = std::tuple<QString, QString, QString, double>;
    /// With the fields that are null, which an order row tells from empty ones.
    using ExactGoods = std::pair<Goods, std::array<bool, 4>>;

    static Goods goodsOf(const db::Record& row);
    static ExactGoods exactGoodsOf(const db::Record& row);
    bool isOrdered(int orderId, const db::Record& row);

    db::Statement invoiceRows_, deliveryRows_, orderRows_;
    std::map<int, std::map<Goods, int>> deliveryNotesByInvoice_;
    std::map<int, std::map<Goods, Reference>> ordersByDeliveryNote_;
    std::map<int, std::set<ExactGoods>> goodsByOrder_;
};

} // namespace torvi::fte

#pragma once

#include "warehouse/stock/Ledger.h"

/// A row of PROGMAG. It is derived data: a recalculation rewrites these columns, and leaves the others alone.
namespace torvi::warehouse {

struct Progressive {
    Quantities quantities;
    OpenOrders orders;
    LastDates lastDates;
    double lastPurchasePrice = 0;
    double averagePrice = 0;
    AveragePrice weighted;
};

/// The columns that say whose row it is.
db::Params keyColumns(int id, const Period& period, const ArticleKey& article);

enum class Rounding {
    ByTheDatabase,
    Commercial, ///< Quantities to 2 decimals and prices to 3, with `Arrotonda`.
};
db::Params computedColumns(const Progressive& progressive, Rounding rounding);

} // namespace torvi::warehouse

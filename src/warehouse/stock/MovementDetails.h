#pragma once

#include "platform/firebird/Transaction.h"
#include "warehouse/ArticleKey.h"

/// What a window tells about movements.
namespace torvi::warehouse {

/// The reason's name, with the document's number and date for its "<RifNumDoc>" and "<RifDataDoc>". Empty
/// when there is no such reason.
QString operationName(db::Transaction& transaction, const QString& reason, const QString& documentNumber,
                      QDate documentDate);

struct PurchaseCost {
    double chargesPercent = 0;
    double cost = 0;  ///< The price with its charges, not converted from its currency.
    QString currency; ///< Its name, when it is foreign.
};

/// From the latest committed movement whose reason updates the last purchase price; all empty without one.
PurchaseCost lastPurchaseCost(db::Connection& company, int warehouse, const ArticleKey& article);

} // namespace torvi::warehouse

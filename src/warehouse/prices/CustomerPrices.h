#pragma once

#include "session/TabX.h"
#include "warehouse/Articolo.h"

/// What a customer pays. The rules are the company's own, and live in its stored procedures.
namespace torvi::warehouse {

struct Sale {
    QString customer;
    QDate date;
    double quantity = 1; ///< 0 counts as 1.
    std::optional<int> agent;
};

/// Gives the article, named by its code and extension, the customer's price, discounts and commission,
/// rounded to the decimals, and its free goods. The procedure runs on `fresh`, which is restarted.
///
/// False, without a message, when "DocAbilitaFasce" is off, there is no customer or the procedure fails: the
/// article then keeps its own prices and has no free goods.
bool applyCustomerPrice(TTabXForm& session, db::Transaction& fresh, const Sale& sale, int decimals,
                        TArticolo& article);

/// The first row of a price procedure. Inputs are matched by name, as each company declares its own.
std::optional<db::Row> callPriceProcedure(db::Transaction& transaction, const QString& procedure,
                                          const db::Params& inputs);

} // namespace torvi::warehouse

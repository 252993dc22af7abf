#pragma once

#include "platform/firebird/StatementCache.h"
#include "session/TabX.h"
#include "warehouse/ArticleKey.h"
#include "warehouse/stock/Valuation.h"

namespace torvi::warehouse {

/// The days that one row of progressives sums up, both included. A null date leaves that side open.
struct Period {
    int warehouse = 0;
    int opening = 0; ///< 0 for none.
    QDate start;     ///< The opening's date.
    QDate end;
};

/// What is ordered and neither delivered nor cancelled.
struct OpenOrders {
    double fromSuppliers = 0, byCustomers = 0;
    double fromSuppliersNotOnline = 0, byCustomersNotOnline = 0; ///< The parts marked NOECOMMERCE.
};

/// Of any period; null when there was none.
struct LastDates {
    QDate sale;
    QDate purchase; ///< The date of the supplier's document.
};

/// What a recalculation keeps of the row that it rewrites.
struct StoredProgressive {
    int id = 0;
    double openingDefective = 0;
    QString location;
};

/// Reads an article's movements, orders and progressives, with statements that are prepared once.
class Ledger {
public:
    /// The reasons of openings and closings, "CausaleApertura" and "CausaleChiusura", are read here.
    Ledger(TTabXForm& session, db::Transaction& transaction, NoExtension noExtension);

    Movements movements(const Period& period, const ArticleKey& article);
    OpenOrders openOrders(const Period& period, const ArticleKey& article);
    LastDates lastDates(int warehouse, const ArticleKey& article);
    /// Of the last row of that day's documents; 0 when there is none.
    double purchasePrice(int warehouse, const ArticleKey& article, QDate documentDate);

    std::optional<StoredProgressive> stored(const Period& period, const ArticleKey& article);
    /// The location that the article had in the latest opening before the date, or in any when it is null.
    QString earlierLocation(int warehouse, const ArticleKey& article, QDate before);

private:
    Movement movementOf(const db::Record& row) const;

    db::StatementCache statements_;
    QString movementsOfArticle_;
    QString progressivesOfArticle_;
    QString openingReason_;
    QString closingReason_;
};

inline const QDate earliestDay(1, 1, 1);
inline const QDate latestDay(9999, 12, 31);

} // namespace torvi::warehouse

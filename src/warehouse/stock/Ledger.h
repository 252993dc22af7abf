#pragma once

#include "platform/firebird/StatementCache.h"
#include "session/TabX.h"
#include "warehouse/ArticleKey.h"
#include "warehouse/stock/Valuation.h"

#include <optional>
#include <unordered_map>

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

/// What a recalculation reads of an article's movements.
struct ArticleHistory {
    Movements movements; ///< Those of the period.
    LastDates lastDates;
    double lastPurchasePrice = 0; ///< As `purchasePrice` gives it for the date of the last purchase.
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
    /// What `movements`, `lastDates` and `purchasePrice` give, from one reading of all the movements.
    ArticleHistory history(const Period& period, const ArticleKey& article);
    OpenOrders openOrders(const Period& period, const ArticleKey& article);
    LastDates lastDates(int warehouse, const ArticleKey& article);
    /// Of the last row of that day's documents; 0 when there is none.
    double purchasePrice(int warehouse, const ArticleKey& article, QDate documentDate);

    std::optional<StoredProgressive> stored(const Period& period, const ArticleKey& article);
    /// The location that the article had in the latest opening before the date, or in any when it is null.
    QString earlierLocation(int warehouse, const ArticleKey& article, QDate before);

private:
    /// What a reason of CAUMAG1 does to a movement of it.
    struct Reason {
        Quantities factors; ///< All 0 where the reason does nothing.
        bool updatesAverage = false;
        bool updatesLastSale = false;
        bool updatesLastPurchase = false;
        bool updatesPurchasePrice = false;
    };

    Movement movementOf(const db::Record& row) const;
    Movement::Kind kindOf(const QString& reason) const;
    /// Read once, under their code as the database compares it.
    const std::unordered_map<QString, Reason>& reasons();

    db::StatementCache statements_;
    QString movementsOfArticle_;
    QString progressivesOfArticle_;
    QString openingReason_;
    QString closingReason_;
    std::optional<std::unordered_map<QString, Reason>> reasons_;
};

inline const QDate earliestDay(1, 1, 1);
inline const QDate latestDay(9999, 12, 31);

} // namespace torvi::warehouse

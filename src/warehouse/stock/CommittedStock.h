#pragma once

#include "warehouse/CompanySettings.h"
#include "warehouse/stock/Progressive.h"

namespace torvi::warehouse {

/// How a recalculation ended.
struct Outcome {
    QString error; ///< Empty on success.

    explicit operator bool() const { return error.isEmpty(); }
};

/// One article's stock figures, singly or as a whole row, from what is committed when this object is made.
///
/// The arithmetic is that of `TRicalcolatoreProgressivi`, but here an empty text is not "no extension",
/// orders before 1990 are ignored, and the row's figures are rounded before they are written. A period
/// without a start takes its opening's date. Quantities need the period's end, and throw without it; prices
/// end today.
class CommittedStock {
public:
    /// Restarts `reading`.
    CommittedStock(TTabXForm& session, db::Transaction& reading);

    /// The defective quantity includes the one carried into the opening.
    Quantities quantities(const Period& period, const ArticleKey& article);
    OpenOrders openOrders(const Period& period, const ArticleKey& article);
    Ledger& ledger() { return ledger_; }

    /// Throws when the period has an opening whose date cannot be found.
    OpeningStock opening(const Period& period, const ArticleKey& article);
    /// The moving average when "MetodoCalcoloPrezzoMedio" is 1, else that of the period.
    AveragePrice averagePrice(const Period& period, const ArticleKey& article);
    /// 0 up to a total quantity of 0,01.
    AveragePrice averageOfPeriod(const Period& period, const ArticleKey& article);
    /// The weighted one counts every reason, unless "CriteriCalcoloPrMedPonderato" is on.
    AveragePrice averageByMovement(const Period& period, const ArticleKey& article, bool weighted);
    /// From the latest opening before the period that has one.
    QString earlierLocation(const Period& period, const ArticleKey& article);

    /// Writes the article's row and commits `writing`. A write that fails, or finds no row, rolls it back,
    /// saves "Errore.sql" and is the outcome; a read that fails throws, before anything is written. Only a
    /// row that was already there recovers its location.
    Outcome rebuild(const Period& period, const ArticleKey& article, db::Transaction& writing);

private:
    struct History {
        OpeningStock opening;
        Movements movements;
    };

    Period withStart(Period period);
    History history(const Period& period, const ArticleKey& article);
    AveragePrice averagePrice(const History& history);
    AveragePrice averageByMovement(const History& history, bool weighted);
    Progressive compute(const Period& period, const ArticleKey& article);

    TTabXForm& session_;
    db::Transaction& reading_;
    Ledger ledger_;
};

/// When serials are tracked, recalculates those of the article, each in a transaction of its own.
Outcome rebuildTrackedSerials(TTabXForm& session, const ArticleKey& article);

/// What can be promised of an article: its committed stock on hand, with what the company's switches add and
/// take away. 0 when it has no progressives.
double usableQuantity(db::Connection& company, const CompanySettings& switches, const Period& period,
                      const ArticleKey& article);

} // namespace torvi::warehouse

#pragma once

#include "platform/firebird/Transaction.h"
#include "warehouse/ArticleKey.h"

namespace torvi::warehouse {

/// One article in one of the dated price lists.
struct ListedArticle {
    ArticleKey article;
    int list = 0;
};

/// The article's rows in LISTSCDTNET. Each is valid from its start to its end, both included; a null date
/// leaves that side open. Where rows overlap, the one that starts last counts.
///
/// Nothing is committed. A read that fails throws; a write that fails saves "Errore.sql" and gives false.
class PriceList {
public:
    PriceList(db::Transaction& transaction, ListedArticle listed)
        : transaction_(transaction), listed_(std::move(listed))
    {
    }

    /// 0 when no row is valid.
    double priceOn(QDate day);
    /// Of the row valid on the day; null when there is none, or it has no start.
    QDate startOn(QDate day);
    /// The eve of the first row that starts after the day; null when there is none.
    QDate proposedEnd(QDate day);

    /// Throws without a start.
    bool insert(double price, QDate start, QDate end);
    /// Ends every row that is valid on the day.
    bool close(QDate day, QDate end);
    /// Of the row with that start. A price of 0 deletes the row.
    bool changePrice(QDate start, double price);

private:
    db::Value valueOn(const QString& column, QDate day);
    db::Params withKey(const db::Params& values) const;

    db::Transaction& transaction_;
    ListedArticle listed_;
};

/// The extension as price lists and price procedures take it: "0" for none.
QString listedExtension(const QString& extension);

/// Runs the statement; when it fails, saves "Errore.sql" and gives false.
bool tryWrite(db::Transaction& transaction, const QString& sql, const db::Params& values);

} // namespace torvi::warehouse

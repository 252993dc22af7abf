#pragma once

#include "warehouse/stock/Progressive.h"

#include <QSet>

namespace torvi {

/// Rebuilds the progressives of a batch of articles on the caller's transaction, and so counts that
/// transaction's own movements too. Settings are read when it is made. Database errors are thrown.
///
///     TRicalcolatoreProgressivi progressives(transaction, session);
///     progressives.SettaMagazzinoData(warehouse, QDate::currentDate());
///     progressives.AggiungiArticolo(code, extension);
///     progressives.Ricalcola(false);
class TRicalcolatoreProgressivi {
public:
    TRicalcolatoreProgressivi(db::Transaction& transaction, SessionCell session);

    /// The period runs from the latest opening before the date, not on it, to the date. A date that is not
    /// `DataValida` sets no end.
    void SettaMagazzinoData(int Magazzino, QDate Data);
    /// Listed once, however often it is added. With "AbilitaSerialiKit" 2 its serials are listed too, unless
    /// "MinimizzaRicalcSer" is on.
    void AggiungiArticolo(const QString& Codice, const QString& Estensione);
    /// The articles, then the serials. With Commit, each of the two passes is committed, or rolled back when
    /// it fails; without, the transaction is left to the caller either way.
    void Ricalcola(bool Commit);

private:
    void recalculateArticles();
    void recalculateSerials();
    void runPass(void (TRicalcolatoreProgressivi::*pass)(), bool commit);

    db::StatementCache statements_;
    SessionCell session_;
    bool listsSerials_;
    warehouse::Period period_;
    std::vector<warehouse::ArticleKey> articles_;
    QSet<warehouse::ArticleKey> listed_;
    QStringList serials_;
};

/// Computes and writes one article's row after another: `SettaPeriodo`, then the other two for each article.
class TRicalcoloProgMag {
public:
    TRicalcoloProgMag(db::Transaction& transaction, SessionCell session);

    void SettaPeriodo(const warehouse::Period& period) { period_ = period; }
    void CaricaProgressivo(const warehouse::ArticleKey& article);
    void RicalcolaProgressivo(bool Commit);

private:
    warehouse::Progressive compute();
    double averagePrice(const warehouse::OpeningStock& opening, const warehouse::Movements& movements) const;
    QString location();

    warehouse::Ledger ledger_;
    db::StatementCache statements_;
    int averageMethod_;
    warehouse::Reasons weightedReasons_;
    bool recoversLocations_;

    warehouse::Period period_;
    warehouse::ArticleKey article_;
    warehouse::StoredProgressive stored_;
};

} // namespace torvi

#pragma once

#include "platform/firebird/StatementCache.h"
#include "session/TabX.h"
#include "warehouse/ArticleKey.h"

/// A serial's progressives: how much of it was loaded and unloaded, in any warehouse. A movement marked
/// CHIUSURA_SER closes its side and locks that side's quantity; whatever contradicts this later is recorded
/// in ULTIMA_ANOMALIA.
namespace torvi {
namespace warehouse {

struct SerialSide {
    double counted = 0;  ///< The sum of its movements.
    double quantity = 0; ///< The same while the side is open.
    bool closed = false;
};

struct SerialProgressives {
    SerialSide loads, unloads;
    QString anomaly; ///< Empty for none.
};

/// Whether a recalculation of an article reaches its serials: "AbilitaSerialiKit" is 2.
bool tracksSerials(TTabXForm& session);
/// Which layout serial codes have, from "CompSeriali": 0 for the standard one, 1 to 5 for the others.
int serialLayout(TTabXForm& session);

/// Sorted.
QStringList serialsOf(db::StatementCache& statements, const ArticleKey& article);

// These throw when they fail. A serial that does not exist is no failure.
/// Leaves the transaction to the caller.
void recalculateSerial(db::Transaction& transaction, const QString& serial);
/// From committed movements, and commits.
void recalculateSerial(db::Connection& company, const QString& serial);
/// Commits one serial at a time, so those before a failure stay recalculated.
void recalculateSerialsOf(db::Connection& company, const ArticleKey& article);

} // namespace warehouse

/// Recalculates one serial after another on the caller's transaction, with statements that are prepared once.
class TRicalcoloSer {
public:
    explicit TRicalcoloSer(db::Transaction& transaction) : statements_(transaction) {}

    void AggiornaSeriale(const QString& Seriale, bool Commit);
    /// Does the same for each serial that `listed` names, with the stored values and movements of them all
    /// read at once. `listed` is a query of a column SERIALE that names each serial once, and takes the
    /// parameters. A serial is written once, however often its documents name it: a recalculation reads back
    /// what it wrote.
    void AggiornaSeriali(const QString& listed, const db::Params& params);
    // Its two halves.
    void CalcolaSeriale(const QString& Seriale);
    void ScriviSeriale(const QString& Seriale, bool Commit);

private:
    db::StatementCache statements_;
    warehouse::SerialProgressives values_;
};

} // namespace torvi

#pragma once

#include "session/locks/RecordLocker.h"

namespace torvi {

/// Named semaphores between connections: a situation is held by locking its row, so it is free again as soon
/// as its holder's connection drops. Every attempt and release is logged.
class TSemaforiSituazioni {
public:
    TSemaforiSituazioni(db::Connection& database, int operatore);

    /// Creates the missing tables and generator. Returns why it could not, or nothing.
    [[nodiscard]] std::optional<QString> VerificaStrutturaSemafori();
    /// Releases the situation held before. False when somebody else holds this one.
    bool OccupaSituazione(const QString& name, const QString& detail);
    void LiberaSituazione();

    bool Occupata = false;
    int IdLog = 0; ///< The log row of the last occupation; 0 when none could be written.

private:
    bool BloccaSituazione(const QString& name);
    bool InserisciSituazione(const QString& name);
    int ScriviLogSemaforo(const QString& name, const QString& detail, bool wasBusy);
    void ChiudiLogSemaforo(int id);
    bool commitAlone(const QString& sql, const db::Params& params);

    db::Connection& Database;
    int Operatore;
    db::Transaction transaction_;
    TDBRecordLocker locker_;
};

} // namespace torvi

/*
 * Takes the import claim by locking one row of the semaphores table in a transaction that stays
 * open. The table and the row are made sure of first; then the lock is tried again and again until
 * it is won or the deadline passes. Ending the transaction gives the claim back.
 */
#include "workorders/import/ImportClaim.h"

#include "platform/ui/Actions.h"
#include "session/locks/Semaphores.h"

#include <QThread>

namespace torvi {
namespace {

constexpr int pauseMs = 100;

void ensureSemaphoresExist(db::Connection& company, int user)
{
    constexpr int attempts = 10;
    TSemaforiSituazioni semaphores(company, user);
    // Another workstation may be creating them at this very moment.
    for (int attempt = 1;; ++attempt) {
        const std::optional<QString> failure = semaphores.VerificaStrutturaSemafori();
        if (!failure)
            return;
        if (attempt == attempts)
            throw Error(*failure);
        // The pause grows with each failure: 100 ms, then 200, up to 900 before the tenth and last
        // attempt.
        QThread::msleep(pauseMs * attempt);
    }
}

/// Whoever inserted the row, it goes to the first who locks it.
void insertRow(db::Connection& company, const QString& name)
{
    try {
        db::Transaction transaction(company);
        // RDB$DATABASE has exactly one row, so this inserts one row or none. Two workstations may
        // both find none; the loser's conflict or duplicate key is no failure.
        transaction.execute(
            "insert into SEMAFORI_SITUAZIONI (NOMESITUAZIONE) select :name from RDB$DATABASE "
            "where not exists (select 1 from SEMAFORI_SITUAZIONI where NOMESITUAZIONE = :name)",
            {{"name", name}});
        transaction.commit();
    } catch (const db::DatabaseError& error) {
        if (!error.isLockConflict() && !error.isDuplicateKey())
            throw;
    }
}

} // namespace

ImportClaim::ImportClaim(db::Connection& company, int user)
    : company_(company), user_(user), lease_(company), transaction_(company)
{
}

bool ImportClaim::take(QDeadlineTimer deadline)
{
    ensureSemaphoresExist(company_, user_);
    insertRow(company_, name);
    for (;;) {
        try {
            transaction_.restart();
            // Leaves the value as it was but locks the row until the transaction ends, so success
            // returns with the transaction open.
            if (transaction_.execute("update SEMAFORI_SITUAZIONI set NOMESITUAZIONE = NOMESITUAZIONE "
                                     "where NOMESITUAZIONE = :name",
                                     {{"name", QString(name)}}) == 1)
                return true;
            insertRow(company_, name); // somebody tidied the semaphores up
        } catch (const db::DatabaseError& error) {
            if (!error.isLockConflict())
                throw;
            lease_.onConflict(error);
        }
        transaction_.rollback();
        // Checked after the try, so even an expired deadline gets one.
        if (deadline.hasExpired())
            return false;
        ui::keepPainting();
        QThread::msleep(pauseMs);
    }
}

} // namespace torvi

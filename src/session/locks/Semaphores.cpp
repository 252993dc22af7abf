/*
 * Holds a named situation by keeping its row locked in transaction_, which stays open from a
 * successful OccupaSituazione to LiberaSituazione. New situations and log rows go through
 * commitAlone, each in a transaction of its own, so they outlast the rollback that frees the lock.
 * VerificaStrutturaSemafori creates the tables and the generator that the rest relies on, so a
 * database that lacks them needs it first.
 */
#include "session/locks/Semaphores.h"

#include "session/helpers/Database.h"

namespace torvi {
namespace {

struct Structure {
    bool (*exists)(const QString&, db::Transaction&);
    const char* name;
    const char* creation;
    const char* failure;
};

constexpr Structure structures[] = {
    {EsisteTabella, "SEMAFORI_SITUAZIONI",
     "create table SEMAFORI_SITUAZIONI (NOMESITUAZIONE varchar(30) not null, "
     "constraint SEMAFORI_SITUAZIONI_PK primary key (NOMESITUAZIONE))",
     "Fallita creazione tabella SEMAFORI_SITUAZIONI\r"},
    {EsisteTabella, "SEMAFORI_LOG",
     "create table SEMAFORI_LOG (ID integer not null, DATAORA timestamp, OPERATORE smallint, "
     "SITUAZIONE varchar(30), DETTAGLIOSITUAZIONE varchar(30), SITUAZIONEOCCUPATA smallint, "
     "DATAORALIBERAZIONE timestamp, constraint SEMAFORI_LOG_PK primary key (ID))",
     "Fallita creazione tabella SEMAFORI_LOG\r"},
    {EsisteGeneratore, "ID_SEMAFORI_LOG_COUNTER", "create generator ID_SEMAFORI_LOG_COUNTER",
     "Fallita creazione generatore ID_SEMAFORI_LOG_COUNTER\r"},
};

} // namespace

TSemaforiSituazioni::TSemaforiSituazioni(db::Connection& database, int operatore)
    : Database(database), Operatore(operatore), transaction_(database)
{
    locker_.NomeTabella = "SEMAFORI_SITUAZIONI";
    locker_.CampiChiave = {"NOMESITUAZIONE"};
    // The locker keeps this address, so it locks in the same transaction that is restarted and
    // rolled back here. transaction_ is declared before locker_ and so outlives it.
    locker_.SetTransaction(transaction_);
}

std::optional<QString> TSemaforiSituazioni::VerificaStrutturaSemafori()
{
    db::Transaction transaction(Database);
    for (const Structure& structure : structures) {
        try {
            if (!structure.exists(structure.name, transaction)) {
                transaction.execute(structure.creation);
                // Committed one by one: what was made before a failure stays, and a later call
                // goes on from there.
                transaction.commitRetaining();
            }
        } catch (const Error& error) {
            return structure.failure + messageOf(error);
        }
    }
    return std::nullopt;
}

bool TSemaforiSituazioni::OccupaSituazione(const QString& name, const QString& detail)
{
    if (Occupata)
        LiberaSituazione();
    transaction_.restart();
    Occupata = BloccaSituazione(name);
    // A refused attempt gets its log row too, marked as busy, but its id is not kept, as it has
    // nothing to release.
    const int logId = ScriviLogSemaforo(name, detail, !Occupata);
    if (Occupata)
        IdLog = logId;
    return Occupata;
}

void TSemaforiSituazioni::LiberaSituazione()
{
    Occupata = false;
    // Ending the transaction frees the row; the locking update changed no value, so the rollback
    // loses nothing.
    transaction_.rollback();
    if (IdLog != 0)
        ChiudiLogSemaforo(IdLog);
}

bool TSemaforiSituazioni::BloccaSituazione(const QString& name)
{
    locker_.ParamByName("NOMESITUAZIONE") = name;
    auto outcome = locker_.BloccaRecord();
    if (outcome == TDBRecordLocker::Outcome::NoRow) {
        // Whoever inserted the row, it goes to the first who locks it.
        InserisciSituazione(name);
        // The insert's result is ignored: it also fails when another connection has just added the
        // same name, and the second attempt to lock decides either way. Restarting lets that
        // attempt see a row committed after the transaction began.
        transaction_.restart();
        outcome = locker_.BloccaRecord();
    }
    return outcome == TDBRecordLocker::Outcome::Locked;
}

bool TSemaforiSituazioni::InserisciSituazione(const QString& name)
{
    return commitAlone("insert into SEMAFORI_SITUAZIONI (NOMESITUAZIONE) values (:name)", {{"name", name}});
}

int TSemaforiSituazioni::ScriviLogSemaforo(const QString& name, const QString& detail, bool wasBusy)
{
    const int id = IncrementaGeneratore("ID_SEMAFORI_LOG_COUNTER", Database, 1);
    const bool written = commitAlone(
        "insert into SEMAFORI_LOG (ID, DATAORA, OPERATORE, SITUAZIONE, DETTAGLIOSITUAZIONE, SITUAZIONEOCCUPATA) "
        "values (:id, current_timestamp, :user, :name, :detail, :wasBusy)",
        {{"id", id}, {"user", Operatore}, {"name", name}, {"detail", detail}, {"wasBusy", wasBusy}});
    // With 0, LiberaSituazione has no log row to close.
    return written ? id : 0;
}

void TSemaforiSituazioni::ChiudiLogSemaforo(int id)
{
    commitAlone("update SEMAFORI_LOG set DATAORALIBERAZIONE = current_timestamp where ID = :id",
                {{"id", id}});
}

bool TSemaforiSituazioni::commitAlone(const QString& sql, const db::Params& params)
{
    try {
        db::Transaction transaction(Database);
        transaction.execute(sql, params);
        transaction.commit();
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace torvi

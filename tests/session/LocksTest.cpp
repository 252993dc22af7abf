/*
 * Checks the two ways in which workstations keep out of each other's way: a lock on a table row,
 * which lasts as long as the locker's transaction, and a named situation, which is held through a
 * row of SEMAFORI_SITUAZIONI and recorded in SEMAFORI_LOG. The rival is a second connection, whose
 * update either takes the row or throws because the row is held.
 */
#include "session/locks/Semaphores.h"
#include "support/CompanyTest.h"

namespace torvi::test {
namespace {

using Locks = CompanyTest;
using Outcome = TDBRecordLocker::Outcome;

TEST_F(Locks, ARowIsHeldUntilTheLockersTransactionEnds)
{
    sql("create table PAIRS (A integer not null, B varchar(5) not null, primary key (A, B));"
        "insert into PAIRS values (1, 'x')");
    db::Transaction transaction(session().IBDatabase1);
    TDBRecordLocker locker;
    locker.NomeTabella = "PAIRS";
    locker.CampiChiave = {"A", "B"};
    locker.SetTransaction(transaction);
    const auto lockRow = [&](int a, const QString& b) {
        locker.ParamByName("A") = a;
        locker.ParamByName("B") = b;
        return locker.BloccaRecord();
    };

    // The row differs in the second key column alone, so both columns have to take part in the
    // search.
    EXPECT_EQ(lockRow(1, "y"), Outcome::NoRow);
    // The returned lock is a temporary and ends with the statement, so it does not disturb the
    // steps that follow.
    EXPECT_NO_THROW(std::ignore = lockWith("update PAIRS set B = B")) << "nothing was locked";
    {
        const auto theirs = lockWith("update PAIRS set B = B");
        EXPECT_EQ(lockRow(1, "x"), Outcome::Busy) << "no-wait, so at once";
    }
    transaction.restart();
    EXPECT_EQ(lockRow(1, "x"), Outcome::Locked);
    EXPECT_THROW(std::ignore = lockWith("update PAIRS set B = B"), db::DatabaseError);
    // Ending the transaction frees the row, and the locker can be used again without another
    // SetTransaction.
    transaction.rollback();
    EXPECT_NO_THROW(std::ignore = lockWith("update PAIRS set B = B"));
    EXPECT_EQ(lockRow(1, "x"), Outcome::Locked) << "in a new view";

    // C is not among CampiChiave.
    EXPECT_THROW(locker.ParamByName("C"), Error);
    TDBRecordLocker missing;
    missing.NomeTabella = "MISSING";
    missing.CampiChiave = {"A"};
    missing.SetTransaction(transaction);
    EXPECT_THROW(missing.ParamByName("A"), db::DatabaseError) << "prepared on first use";
}

TEST_F(Locks, ASituationPassesToTheNextUserOnRelease)
{
    TSemaforiSituazioni mine(session().IBDatabase1, 1), theirs(otherWorkstation(), 2);
    // No value means success; a failure comes back as text, as the next test shows.
    EXPECT_EQ(mine.VerificaStrutturaSemafori(), std::nullopt);
    const QString name = "QUERY_SUCC_0001";

    // Whoever occupies a new name first holds its row from then on.
    EXPECT_TRUE(mine.OccupaSituazione(name, name));
    // The update has no condition, so it runs into the one row that is held.
    EXPECT_THROW(std::ignore = lockWith("update SEMAFORI_SITUAZIONI set NOMESITUAZIONE = NOMESITUAZIONE"),
                 db::DatabaseError);
    EXPECT_FALSE(theirs.OccupaSituazione(name, name));
    EXPECT_FALSE(theirs.Occupata);
    EXPECT_EQ(theirs.IdLog, 0);

    mine.LiberaSituazione();
    EXPECT_FALSE(mine.Occupata);
    EXPECT_TRUE(theirs.OccupaSituazione(name, "b"));
    EXPECT_FALSE(mine.OccupaSituazione(name, "c"));
    theirs.LiberaSituazione();
    // An attempt is logged whether or not it succeeds. The third column is 1 when the situation
    // was found occupied, the fourth 1 when a release time was written: user 2 is first refused
    // (1, 0), then occupies and releases (0, 1).
    EXPECT_THAT(rows("select OPERATORE, DETTAGLIOSITUAZIONE, SITUAZIONEOCCUPATA, "
                     "iif(DATAORALIBERAZIONE is null, 0, 1) from SEMAFORI_LOG order by ID"),
                ElementsAre("1|QUERY_SUCC_0001|0|1", "2|QUERY_SUCC_0001|1|0", "2|b|0|1", "1|c|1|0"));
    EXPECT_EQ(scalar("select count(*) from SEMAFORI_SITUAZIONI").integer(), 1);
}

TEST_F(Locks, AStructureThatAnotherStationIsCreatingIsReported)
{
    TSemaforiSituazioni semaphores(session().IBDatabase1, 1);
    {
        db::Transaction theirs(otherWorkstation());
        // Left uncommitted during the check, so that creating a table of the same name fails.
        theirs.execute("create table SEMAFORI_LOG (ID integer)");
        const auto failure = semaphores.VerificaStrutturaSemafori();
        ASSERT_TRUE(failure);
        const QString step = "Fallita creazione tabella SEMAFORI_LOG\r";
        // The engine's own message has to follow the step's name, hence the test on the size.
        EXPECT_TRUE(failure->startsWith(step) && failure->size() > step.size()) << *failure;
    }
    EXPECT_EQ(semaphores.VerificaStrutturaSemafori(), std::nullopt);
    EXPECT_TRUE(semaphores.OccupaSituazione("S", "a"));
}

} // namespace
} // namespace torvi::test

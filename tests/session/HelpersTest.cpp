#include "session/helpers/Database.h"
#include "session/helpers/Dates.h"
#include "session/helpers/LineBreaking.h"
#include "session/helpers/Numbers.h"
#include "session/helpers/Texts.h"
#include "session/helpers/WorkTables.h"
#include "session/locks/Semaphores.h"
#include "support/CompanyTest.h"

namespace torvi::test {
namespace {

TEST(Numbers, RoundHalfAwayFromZeroWithAHairOfTolerance)
{
    for (auto [decimals, value, rounded] : {std::tuple{2, 2.675, 2.68},
                                            {2, -2.675, -2.68},
                                            {2, 1.004999, 1.0},
                                            {2, 1.00499999995, 1.01},
                                            {0, -0.5, -1.0},
                                            {-3, 12.5, 13.0}})
        EXPECT_EQ(Arrotonda(decimals, value), rounded) << value;
    EXPECT_THROW(Arrotonda(10, 1), Error);
    EXPECT_THROW(Arrotonda(2, 1e18), Error);
    EXPECT_EQ(FormattaNumeroDecimali(-1234.5) + FormattaNumeroIntero(0), "-1.234,50");
    EXPECT_EQ(FormattaNumeroIntero(1234567.5), "1.234.568");
}

TEST(Dates, OnlyLiteralsMadeOfDigitsAreSwapped)
{
    EXPECT_EQ(InvertiGiornoMeseInSQL("D in ('25/12/2019','1/12/19') or C='AB/CD/EF' or D='1/2/03'"),
              "D in ('12/25/2019','12/1/19') or C='AB/CD/EF' or D='2/1/03'");
    for (const char* none : {"", "31/02/2020", "30/12/1899"})
        EXPECT_FALSE(DataValida(StringaInData(none))) << none;
}

TEST(Texts, BreakIntoLinesAndFields)
{
    const QString text = "abcdefghijkl uno due tre\r\nfine";
    QStringList lines;
    for (int at = 0; at < text.size();) {
        const ExtractedLine line = EstraiRiga(text, at, 10);
        lines << line.text;
        at += line.consumed;
    }
    EXPECT_THAT(lines, ElementsAre("abcdefghij", "kl uno due", "tre", "fine"));
    EXPECT_EQ(EstraiRigaSegnaFine(text, 26, 10).consumed, 1025);

    for (auto [number, field] : {std::pair{0, ""}, {1, "a"}, {3, "cd"}, {4, ""}})
        EXPECT_EQ(EstraiCampoSenzaSpazi("a;;b;; c d", number, ";;"), field);
    EXPECT_EQ(RimpiazzaACapo("a\r\nb\rc\n\r\n", "|", true), "a|b|c|");
}

using Helpers = CompanyTest;

TEST_F(Helpers, ABusyWorkTableGivesWayToTheNextName)
{
    db::TableFile first(installation.path(), "TESTATT.DB"), second(installation.path(), "TESTATT.DB");
    EXPECT_EQ(StatoTabellaParadox(first), "Non Esiste");
    first.createTable({{"A"}});
    first.inBatch([&] { first.appendRow({{"A", "x"}}); });
    EXPECT_EQ(StatoTabellaParadox(first), "Esiste Libera");
    EXPECT_TRUE(first.isOpen() && first.isEmpty());

    EXPECT_EQ(StatoTabellaParadox(second), "Esiste Occupata");
    EXPECT_EQ(second.TableName, "TESTA01.DB");
    second.createTable({{"A"}});
    EliminaTabellaRinumerata(second, "TESTATT.DB");
    EliminaTabellaRinumerata(first, "TESTATT.DB");
    EXPECT_TRUE(first.exists() && !second.exists());
    EXPECT_EQ(ProssimoNomeTabella("r99.db"), "R100.DB");
}

TEST_F(Helpers, CountsAndBuiltStatementsRunOnTheServer)
{
    db::Transaction& transaction = session().IBTransaction1;
    db::QueryDataset lines(transaction, "select NOME, TIPO from LINEE");
    CreaTestiUpdateSQL(lines, "LINEE", "insert", lines.updateSql);
    CreaTestiUpdateSQL(lines, "LINEE", "Update", lines.updateSql);
    EXPECT_THAT(lines.updateSql.modify, ElementsAre("UPDATE \"LINEE\"", "SET", "NOME=:NOME,", "TIPO=:TIPO"));
    lines.updateSql.modify << "WHERE NOME = :OLD_NOME";
    lines.open();
    lines.appendRow({{"NOME", "A"}, {"TIPO", "DDT"}});
    lines.updateRow({{"NOME", "B"}});

    db::Statement statement = transaction.select("select * from LINEE where NOME = :name", {{"name", "B"}});
    EXPECT_EQ(ContaRecord(statement), 1);
    EXPECT_EQ(ContaRecord(transaction.select("select * from LINEE where NOME = :name", {{"name", {}}})), 0)
        << "a null value is bound as one, and compares as one";
    EXPECT_TRUE(EsisteTabella("LINEE", transaction) && EsisteGeneratore("IDORDCCOUNTER", transaction));
    EXPECT_FALSE(EsisteTabella("linee", transaction) || EsisteGeneratore("idordccounter", transaction));
    EXPECT_THROW(ContaRecordSQLSicuro({"select nonsense"}, transaction), db::DatabaseError);
    ImpostaParametriTransazione(transaction, db::mask::readCommitted);
    EXPECT_EQ(ContaRecordSicuro(statement), 0) << "the insert was rolled back";
    EXPECT_EQ(IncrementaGeneratore("IDORDCCOUNTER", session().IBDatabase1, 5), 5);
    EXPECT_EQ(session().ValoreGeneratore("IDORDCCOUNTER"), 6);

    for (auto [mask, names] :
         {std::pair{db::mask::noWait, QStringList{"isc_tpb_concurrency", "isc_tpb_nowait"}},
          {db::mask::readCommitted, QStringList{"isc_tpb_read_committed", "isc_tpb_rec_version"}},
          {0, QStringList{}},
          {1 | 1 << 21, QStringList{}},
          {1 << 20, QStringList{"isc_tpb_no_auto_undo"}}}) {
        const auto made = CreaTransazione(session().IBDatabase1, mask);
        EXPECT_TRUE(made->isActive());
        EXPECT_EQ(made->parameterNames(), names) << mask;
    }
}

TEST_F(Helpers, ASemaphoreHasOneHolderFromItsFirstUse)
{
    std::optional<TSemaforiSituazioni> mine(std::in_place, session().IBDatabase1, 1);
    TSemaforiSituazioni theirs(otherWorkstation(), 2);
    EXPECT_EQ(mine->VerificaStrutturaSemafori(), std::nullopt);
    EXPECT_EQ(theirs.VerificaStrutturaSemafori(), std::nullopt);

    EXPECT_TRUE(mine->OccupaSituazione("S", "a"));
    EXPECT_FALSE(theirs.OccupaSituazione("S", "b"));
    EXPECT_TRUE(mine->OccupaSituazione("S", "c"));
    mine.reset();
    EXPECT_TRUE(theirs.OccupaSituazione("S", QString(31, u'x')));
    EXPECT_EQ(theirs.IdLog, 0);
    EXPECT_THAT(
        rows(
            "select OPERATORE, DETTAGLIOSITUAZIONE, SITUAZIONEOCCUPATA, iif(DATAORALIBERAZIONE is null, 0, 1) from SEMAFORI_LOG order by ID"),
        ElementsAre("1|a|0|1", "2|b|1|0", "1|c|0|0"));
}

} // namespace
} // namespace torvi::test

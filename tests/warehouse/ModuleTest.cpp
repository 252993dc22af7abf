/*
 * Checks the warehouse module's own state: the current warehouse and opening, the settings it
 * loads when constructed, and the upgrade of an older PROGMAG layout. Settings are written before
 * a module is built, since its fields are filled at that point. The upgrade tests start from a
 * database cut back to the older layout, interrupt the work at chosen steps and run it again.
 */
#include "platform/firebird/Catalogue.h"
#include "support/CompanyTest.h"
#include "warehouse/DMMagF.h"

namespace torvi::test {
namespace {

using WarehouseModule = CompanyTest;

TEST_F(WarehouseModule, FollowsTheUsersWarehouseAndItsLatestOpening)
{
    session().ScriviParametroVantile(session().Ditta, "MagazzinoCorrente", "");
    // Opening 7 has the later date and 9 the higher number, so the choice has to go by date.
    sql("insert into MAGAZZINI values (2, 'Pelli');"
        "insert into APERTUREMAG (MAGAZZINO, IDAPERTURA, DATAAPERTURA) values (2, 7, '2024-01-01');"
        "insert into APERTUREMAG (MAGAZZINO, IDAPERTURA, DATAAPERTURA) values (2, 9, '2023-01-01')");
    TDataModuleMagF module(session());
    EXPECT_EQ(module.MagazzinoCorrente, 0);
    EXPECT_EQ(module.IDAperturaCorrente, 0);
    // An empty parameter is read as warehouse 0, which is reported as not valid. Checking the
    // opening still succeeds but records nothing.
    EXPECT_THAT(module.VerificaMagazzinoCorrente().value(), HasText("un magazzino valido.\r\nAndare"));
    EXPECT_TRUE(module.CheckUltimaApertura());
    EXPECT_THAT(rows("select NOME from TABX"), IsEmpty());

    module.SettaMagazzinoCorrente(2);
    EXPECT_EQ(module.VerificaMagazzinoCorrente(), std::nullopt);
    EXPECT_EQ(module.DescrizioneMagazzinoCorrente(), "Pelli");
    // A newly built module picks up the warehouse that the other one has just set.
    EXPECT_EQ(TDataModuleMagF(session()).IDAperturaCorrente, 7);

    // The existing module notices an opening added after it was built, and saves its number among
    // the settings.
    sql("insert into APERTUREMAG (MAGAZZINO, IDAPERTURA, DATAAPERTURA) values (2, 8, '2025-01-01')");
    EXPECT_TRUE(module.CheckUltimaApertura());
    EXPECT_THAT(rows("select NOME, TESTO from TABX"), ElementsAre("IDAperturaCorrente|8"));

    // No warehouse at all gives a different message from an invalid one.
    module.SettaMagazzinoCorrente({});
    EXPECT_THAT(module.VerificaMagazzinoCorrente().value(), HasText("un magazzino.\r\nAndare"));
}

TEST_F(WarehouseModule, ReadsAndWritesTheCompanysSettings)
{
    setSetting("Decimali", "3");
    setSetting("SommaOrdF", "true");
    setSetting("SottraiOrdC", "-1");
    setSetting("SommaPrecarichi", "False");
    setSetting("ImmaginiCollegateA", "CLASSIFICAZIONE6");
    TDataModuleMagF module(session());
    // Three decimals shape both masks: fixed digits with thousands in the first, optional digits
    // in the second.
    EXPECT_EQ(module.MascheraDecimaliMigliaia + ' ' + module.MascheraDecimali, ",0.000 0.###");
    // This value and the next were not set, so they show the defaults.
    EXPECT_EQ(module.DecimaliImportiTot, 2);
    EXPECT_EQ(module.ModelloPersonalizzazioni, "BASE");
    // Both true and -1 switch a flag on; False, or no setting, leaves it off.
    EXPECT_TRUE(module.SommaOrdF && module.SottraiOrdC);
    EXPECT_FALSE(module.SommaPrecarichi || module.SottraiDifettosi);
    EXPECT_EQ(module.ImmaginiCollegateA, warehouse::PictureKey::Classification6);

    // An empty text is stored as null. With the user scope the row also carries the user's number,
    // here 1.
    EXPECT_TRUE(module.SettaValoreTabX("Decimali", ""));
    EXPECT_TRUE(module.SettaValoreTabX("Nuovo", "", Scope::User));
    EXPECT_THAT(rows("select TESTO, UTENTE from TABX where NOME in ('Decimali', 'Nuovo') order by NOME"),
                ElementsAre("null|null", "null|1"));

    // A value that cannot be converted stops construction, and the error names the setting.
    // SommaOrdF is still wrong in the second pass, where Decimali must be named all the same.
    for (const char* name : {"SommaOrdF", "Decimali"}) {
        setSetting(name, "due");
        EXPECT_THAT(errorOf([&] { TDataModuleMagF{session()}; }), HasText(name));
    }
}

class LayoutUpgrade : public CompanyTest {
protected:
    void SetUp() override
    {
        // Takes away what the upgrade has to add: the openings table, a search index and three
        // columns. The one row carries values that must survive.
        sql("drop table APERTUREMAG; drop index PROGMAG_RICERCA;"
            "alter table PROGMAG drop IDAPERTURA, drop DATAAPERTURA, drop STATUSNEGATIVITA;"
            "insert into PROGMAG (ID, CODICE, PREZZOMEDIO, QNOECOMMERCEFOR) values (4, 'A', 1.234, 5)");
    }

    // Runs the upgrade in a new module. The answer has to be ready beforehand, because the
    // question is asked during the call.
    bool upgrade(ui::Answer answer = ui::Answer::Yes)
    {
        otherWorkstation().close(); // a table that another connection has used cannot be dropped
        user.willAnswer(answer);
        return TDataModuleMagF(session()).DiagnosticaApertureMag();
    }

    void expectUpgraded()
    {
        // The new columns start at 0, apart from the date, which stays null; the old values are
        // unchanged.
        EXPECT_THAT(rows("select ID, IDAPERTURA, STATUSNEGATIVITA, DATAAPERTURA, CODICE, PREZZOMEDIO, "
                         "QNOECOMMERCEFOR from PROGMAG"),
                    ElementsAre("4|0|0|null|A|1,234|5"));
        EXPECT_EQ(db::catalogue::indexes(session().IBTransaction1, "PROGMAG").size(), 4u);
        // Article A already has a row in opening 0, so the rebuilt table must refuse a second one.
        EXPECT_THROW(sql("insert into PROGMAG (ID, IDAPERTURA, CODICE) values (5, 0, 'A')"),
                     db::DatabaseError);
        // The parked copy remains after the upgrade, with its primary key as sole index.
        EXPECT_THAT(rows("select ID from TMPPROGMAG"), ElementsAre("4"));
        EXPECT_THAT(db::catalogue::indexes(session().IBTransaction1, "TMPPROGMAG"),
                    ElementsAre(testing::Field(&db::catalogue::Index::name, "TMPPROGMAG_CHIAVEPRIMARIA")));
        EXPECT_THAT(rows("select * from APERTUREMAG"), IsEmpty());
    }
};

TEST_F(LayoutUpgrade, KeepsEveryRowAndRunsOnlyOnceAndOnlyWithConsent)
{
    EXPECT_FALSE(upgrade(ui::Answer::No));
    EXPECT_FALSE(db::catalogue::hasTable(session().IBTransaction1, "APERTUREMAG"));
    // Empties the messages, so that the list below holds those of the second attempt alone.
    user.read();

    EXPECT_TRUE(upgrade());
    EXPECT_THAT(user.read(), ElementsAre(HasText("non è aggiornata"), "Creazione tabella APERTUREMAG"));
    // With the layout current, the check succeeds without a question.
    EXPECT_TRUE(TDataModuleMagF(session()).DiagnosticaApertureMag());
    EXPECT_THAT(user.read(), IsEmpty());
    expectUpgraded();
}

TEST_F(LayoutUpgrade, KeepsBothRowsOfARepeatedArticle)
{
    // Two rows for one article would break the unique key of the new table; the upgrade must
    // succeed without dropping either.
    sql("insert into PROGMAG (ID, CODICE) values (5, 'A')");
    EXPECT_TRUE(upgrade());
    EXPECT_THAT(rows("select ID from PROGMAG order by ID"), ElementsAre("4", "5"));
}

TEST_F(LayoutUpgrade, ResumesFromTheParkedRows)
{
    // Taken names stop it first before the new table is made, then among its indexes.
    sql("alter table PROGMAG drop constraint PROGMAG_CHIAVEPRIMARIA;"
        "create index PROGMAG_CHIAVEPRIMARIA on CAUORD (CODICE); create index PROGMAG_RICERCA on CAUORD (CODICE)");
    // Index names are unique across a Firebird database, so an index on CAUORD blocks the same
    // name on PROGMAG. Each pass frees just the name that stopped it, and the next attempt starts
    // from a half-finished state.
    for (const QString obstacle : {"PROGMAG_CHIAVEPRIMARIA", "PROGMAG_RICERCA"}) {
        EXPECT_FALSE(upgrade());
        EXPECT_EQ(user.messages.back().text, "Errore interno durante la creazione della tabella PROGMAG");
        sql("drop index " + obstacle);
    }
    EXPECT_TRUE(upgrade());
    expectUpgraded();
}

TEST_F(LayoutUpgrade, ResumesWithoutRowsToo)
{
    // With no rows to move, nothing in the data tells a finished run from an interrupted one; the
    // four indexes show that the second run completed the table.
    sql("delete from PROGMAG; create index PROGMAG_RICERCA on CAUORD (CODICE)");
    EXPECT_FALSE(upgrade());
    sql("drop index PROGMAG_RICERCA");
    EXPECT_TRUE(upgrade());
    EXPECT_EQ(db::catalogue::indexes(session().IBTransaction1, "PROGMAG").size(), 4u);
    EXPECT_THAT(rows("select * from PROGMAG"), IsEmpty());
}

} // namespace
} // namespace torvi::test

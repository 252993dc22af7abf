/*
 * Checks a session over its whole life: who its user is, where parameters and settings are kept,
 * what other workstations see of them, and what happens to pending work at the end. Most cases act
 * through the fixture's session and then read the tables directly, so they pin the stored rows as
 * well as the returned values. The last cases run several sessions on one server, where first
 * saves of the same setting collide.
 */
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "session/OpenSession.h"
#include "support/CompanyTest.h"
#include "support/ServedCompany.h"

#include <barrier>
#include <thread>

namespace torvi::test {
namespace {

using Session = CompanyTest;

TEST_F(Session, KnowsItsUser)
{
    session().TransazioneUser.execute(
        "update UTENTI set PWDUTENTE = 'Abc', PROFILOSICUREZZA = 4 where CODICE = 2");
    // Committed so that the change does not hang on the session's open transaction.
    session().TransazioneUser.commit();
    EXPECT_THAT(session().CaricaUser(), ElementsAre("Mario", "Lucia"));
    // The password is compared with regard to case. Mario, for whom none is set here, gets in with
    // any text. The quotes in the last name would make a condition true if it were pasted into the
    // SQL, so that name must match nobody.
    for (auto [name, password, accepted] : {std::tuple{"Lucia", "Abc", true},
                                            {"Lucia", "abc", false},
                                            {"Mario", "any", true},
                                            {"' or ''='", "", false}})
        EXPECT_EQ(session().VerificaPasswordUser(name, password), accepted) << name << password;

    session().SetUserPerNome("Lucia");
    EXPECT_EQ(windowCaption("T", session()), "T - Utente: Lucia - Ditta: Pelletteria Esempio");
    EXPECT_EQ(session().ProfiloSicurezzaUtente(), 4);
    // An unknown number leaves user and company empty, without a message.
    session().SetUserPerNum(99);
    EXPECT_EQ(session().NomeUser + session().Ditta, "");
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(Session, ParametersAreMirroredAsIniText)
{
    db::Transaction& users = session().TransazioneUser;
    // Emptied first, so that the numbers and the mirrored text below come from these writes alone.
    users.execute("delete from TABVANTILE");
    users.commit();
    session().ScriviParametroVantile("B", "Uno", "1");
    session().ScriviParametroVantile("A", "Due", "l'x");
    // The same section and name again: the row is updated, so four writes leave three rows.
    session().ScriviParametroVantile("B", "Uno", "");
    session().SettaParametro("Tre", "3");

    EXPECT_EQ(session().CaricaParametro("Tre"), "3");
    EXPECT_THAT(users.texts("select PROGRESSIVO from TABVANTILE order by 1"), ElementsAre("1", "2", "3"));
    // Sections are in alphabetical order, although B was written before A. An emptied value keeps
    // its line, and SettaParametro, which takes no section, writes under the company's name.
    EXPECT_EQ(users.scalar("select VANTILE from UTENTI where CODICE = 1"),
              "[A]\nDue=l'x\n[B]\nUno=\n[Pelletteria Esempio]\nTre=3\n");

    // A section name of 200 characters makes the insert fail; the operator is told and nothing is
    // thrown.
    session().ScriviParametroVantile("A", QString(200, u'x'), "1");
    EXPECT_THAT(user.read(),
                ElementsAre("Errore interno di INSERT: impossibile aggiornare la tabella dei parametri"));
}

TEST_F(Session, CanKeepItsUsersInIniFiles)
{
    // Here a section name holds the user's number and name, and the same pair names the file with
    // that user's parameters. Number 2 thus leads to Bruno, and his file to the company Alfa.
    installation.write("NOMIDIT/UTENTI.INI", "[1 Anna]\n[2 Bruno]\n");
    installation.write("NOMIDIT/USERCFG/2 Bruno.INI", "[STATUS MACCHINA]\nUltimaDitta=Alfa\n");
    TTabXForm iniSession(TTabXForm::Mode::IniFiles);
    iniSession.SetUserPerNum(2);
    iniSession.SettaParametro("Directory bin", "C:\\BIN\\");
    EXPECT_EQ(iniSession.NomeUser + iniSession.Ditta, "BrunoAlfa");
    EXPECT_EQ(iniSession.CaricaParametro("Directory bin"), "C:\\BIN\\");
}

TEST_F(Session, MemoryRowsAreKeyedByKindNameAndUser)
{
    // The same kind, name and user replace a row, while another kind adds one: three inserts leave
    // two rows, and GetV finds the VNT one.
    TTabXForm bare(TTabXForm::Mode::Nowhere);
    bare.Inserisci({.Tipo = "VNT", .Nome = "N", .Testo = "first", .Utente = "1"});
    bare.Inserisci({.Tipo = "TBX", .Nome = "N", .Testo = "other", .Utente = "1"});
    bare.Inserisci({.Tipo = "VNT", .Nome = "N", .Testo = "later", .Utente = "1"});
    // SetV changes a row that exists and does not add one, as the count below confirms.
    EXPECT_FALSE(bare.SetV("missing", "x"));
    EXPECT_EQ(bare.MemTabX.rowCount(), 2);
    EXPECT_EQ(bare.GetV("N"), "later");
}

TEST_F(Session, CommitsPendingWorkWhenItEnds)
{
    // The session is a temporary, destroyed at the end of this statement, so the commit has to
    // come from its destructor.
    openSession(1)->IBTransaction1.execute("insert into LINEE (NOME) values ('A')");
    EXPECT_THAT(rows("select NOME from LINEE"), ElementsAre("A"));
}

TEST_F(Session, IsFoundByItsUserWhileItIsConnected)
{
    EXPECT_EQ(TTabXForm::openFor(1), &session());
    EXPECT_EQ(TTabXForm::openFor(2), nullptr);
    // The closed session still exists, so the lookup has to test the connection and not just the
    // user.
    session().IBDatabase1.close();
    EXPECT_EQ(TTabXForm::openFor(1), nullptr);
    const auto another = openSession(1);
    EXPECT_EQ(TTabXForm::openFor(1), another.get());
}

TEST_F(Session, EachActionSeesWhatOtherStationsCommitted)
{
    // Read once before the others write, so that an old view or a remembered value would show up
    // in the second reading.
    EXPECT_EQ(session().ValoreTabX("K"), "");
    EXPECT_EQ(session().CaricaParametro("P"), "");

    db::Transaction company(otherWorkstation());
    company.execute("insert into TABX (CODICE, NOME, TESTO) values (gen_id(CODICETABXCOUNTER, 1), 'K', 'k')");
    company.commit();
    db::Connection userDatabase(installation.users());
    db::Transaction users(userDatabase);
    users.execute("insert into TABVANTILE (UTENTE, INTESTAZIONE, PARAMETRO, VALORE) "
                  "values ('1', 'Pelletteria Esempio', 'P', 'p')");
    users.commit();

    // The reading is done as an operator's action, which is where a session has to catch up with
    // the others.
    ui::guarded([&] {
        EXPECT_EQ(session().ValoreTabX("K"), "k");
        EXPECT_EQ(session().CaricaParametro("P"), "p");
    });
}

TEST_F(Session, SettingsFollowTheirScope)
{
    const QString stored = "select TESTO, UTENTE from TABX order by CODICE";
    EXPECT_EQ(session().ValoreTabX("K"), "");
    // An empty text creates the row with null, whereas the later update to an empty text stores an
    // empty string.
    session().SettaValoreTabX("K", "");
    session().SettaValoreTabX("K", "l'uno", Scope::User);
    // In TABX an apostrophe is replaced by an acute accent, unlike in the parameters of
    // TABVANTILE, which keep it.
    EXPECT_THAT(rows(stored), ElementsAre("null|null", "l´uno|1"));
    session().SettaValoreTabX("K", "");
    EXPECT_THAT(rows(stored), ElementsAre("|null", "|1")) << "a company-wide write reaches the users' rows";

    session().SettaValoreMTabX("M", "a'\r\nb");
    EXPECT_EQ(session().ValoreMTabX("M"), "a´\r\nb");

    setSetting("D", "default");
    EXPECT_EQ(session().ValoreTabXUserCheckGen("D"), "default");
    setSetting("D", "changed");
    // This reading goes on giving its first answer after the setting has changed.
    EXPECT_EQ(session().ValoreTabXUserCheckGen("D"), "default");

    const auto lock = lockWith("update TABX set TESTO = TESTO");
    // A row held by another workstation makes the save return false without any message, so the
    // result is the caller's one sign of it.
    EXPECT_FALSE(session().SettaValoreTabX("K", "x"));
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(Session, DoubledSettingsReadAsOneAndAreMadeOneOnTheNextSave)
{
    sql("drop table SETTING_CLAIMS"); // as in a company made before saves were claimed
    // Rows 7 and 8 are doubles for user 1, 9 and 10 for the company. Rows 11 and 12 share name and
    // user but differ in CODSITUAZIONE, so they are not doubles and both must survive.
    sql("insert into TABX (CODICE, NOME, TESTO, UTENTE) values (7, 'K', 'primo', 1);"
        "insert into TABX (CODICE, NOME, TESTO, UTENTE) values (8, 'K', 'secondo', 1);"
        "insert into TABX (CODICE, NOME, TESTO) values (9, 'K', 'ditta');"
        "insert into TABX (CODICE, NOME, TESTO) values (10, 'K', 'ditta bis');"
        "insert into TABX (CODICE, CODPROGETTO, CODSITUAZIONE, TIPO, NOME, TESTO, UTENTE) "
        "values (11, 1, 1, 'TBX', 'K', 'p', 1);"
        "insert into TABX (CODICE, CODPROGETTO, CODSITUAZIONE, TIPO, NOME, TESTO, UTENTE) "
        "values (12, 1, 2, 'TBX', 'K', 'p', 1)");
    const QString stored = "select CODICE, TESTO from TABX order by CODICE";
    // Of two doubles the one with the lower CODICE is read.
    ui::guarded([&] { EXPECT_EQ(session().ValoreTabX("K", Scope::User), "primo"); });

    EXPECT_TRUE(session().SettaValoreTabX("K", "mio", Scope::User));
    // Row 8 is gone and the new text reaches the user's project rows too, while the company's
    // doubles stay because this save does not concern them.
    EXPECT_THAT(rows(stored), ElementsAre("7|mio", "9|ditta", "10|ditta bis", "11|mio", "12|mio"));
    EXPECT_TRUE(session().SettaValoreTabX("K", "tutti"));
    // A company-wide save covers the users' rows as well, and now row 10 goes.
    EXPECT_THAT(rows(stored), ElementsAre("7|tutti", "9|tutti", "11|tutti", "12|tutti"));
    // The query works only because saving made the dropped table again; the count shows that no
    // claim outlives its save.
    EXPECT_THAT(rows("select count(*) from SETTING_CLAIMS"), ElementsAre("0"));
}

TEST_F(Session, ParameterRowsReachTheMemoryTable)
{
    const ParameterKey key{"533", "2", "P"};
    // This call only updates, so it fails while the row does not exist; the next is refused for
    // its empty second part.
    EXPECT_FALSE(session().ScriviParametroInTabX(key, {}));
    EXPECT_FALSE(session().AggiungiParametroInTabX({"533", "", "P"}, {}));
    EXPECT_TRUE(
        session().AggiungiParametroInTabX(key, {.number = "1,5", .text = "d'oro", .date = "25/03/2024"}));
    EXPECT_THAT(rows("select TIPO, NUMERO, TESTO, DATA, UTENTE from TABX"),
                ElementsAre("TBX|1,5|d´oro|25/03/2024|1"));
    EXPECT_FALSE(session().CaricaParametroDaTabX(key));

    // The rounds build on each other. A memo alone leaves the text a in place, while giving no
    // value at all clears it.
    for (auto [values, text] :
         {std::pair{ParameterValues{.text = "a"}, "a"}, {{.memo = "m"}, "a"}, {{}, ""}}) {
        EXPECT_TRUE(session().ScriviParametroInTabX(key, values));
        // GetV reads the memory table, which gets the changed row through this call.
        session().AggiornaParametriTabX();
        EXPECT_EQ(session().GetV("P"), text);
    }
    // A text that is not a date makes the update fail, which is both returned and told to the
    // operator.
    EXPECT_FALSE(session().ScriviParametroInTabX(key, {.date = "ieri"}));
    EXPECT_THAT(user.read(), ElementsAre("Errore interno di UPDATE: impossibile settare il parametro P"));
}

/// Workstations, each with a session of its own on one server, of a company made before saves were claimed.
class SavingWorkstations : public CompanyTest {
protected:
    static constexpr int workstations = 4;

    SavingWorkstations()
    {
        sql("drop table SETTING_CLAIMS");
        // The order matters: the table is dropped over the direct connection, which then has to
        // let go of the file before the server can take it. The same connection is reopened
        // through the server.
        otherWorkstation().close();
        server.emplace("ditta", installation.company().database);
        otherWorkstation().open(serveCompany(installation, *server));
        sessions = openSessions(workstations, user);
    }

    // Optional because it can start only inside the constructor. Declared before the sessions, it
    // is destroyed after them, so they can still finish their work on it.
    std::optional<FirebirdServer> server;
    std::vector<std::unique_ptr<TTabXForm>> sessions;
};

TEST_F(SavingWorkstations, SaveANewSettingOnceWhateverTheTiming)
{
    constexpr int names = 40;
    // Its count has to equal the number of threads, or the waiting would never end. Meeting here
    // before every name makes the four first saves of that name collide.
    std::barrier together(workstations);
    {
        // The threads are joined where this block closes, so the rows are counted only after the
        // last save.
        std::vector<std::jthread> threads;
        for (int each = 0; each < workstations; ++each) {
            // The number is copied because the loop goes on changing it while the thread runs. It
            // also gives a thread its own session, so none is shared.
            threads.emplace_back([&, each] {
                for (int name = 0; name < names; ++name) {
                    together.arrive_and_wait();
                    EXPECT_TRUE(sessions[each]->SettaValoreTabX(text::format("Nuova%d", name),
                                                                QString::number(each),
                                                                name % 2 ? Scope::User : Scope::Company));
                }
            });
        }
    }
    // Four workstations save 40 names each, 160 saves in all, and leave one row per name.
    EXPECT_THAT(rows("select count(*), count(distinct NOME) from TABX where NOME starting with 'Nuova'"),
                ElementsAre("40|40"));

    // Odd names were saved for the user, so this updates an existing row.
    EXPECT_TRUE(sessions[2]->SettaValoreTabX("Nuova1", "ultimo", Scope::User));
    // Without a new view the other sessions could still read what they saw before this save.
    db::beginFreshView();
    for (const auto& session : sessions)
        EXPECT_EQ(session->ValoreTabX("Nuova1", Scope::User), "ultimo");
}

} // namespace
} // namespace torvi::test

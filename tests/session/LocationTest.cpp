/*
 * Checks how a folder leads to an open database: through the server named in dati.ini, through a
 * network share, or by making the file when there is none. Besides the connection itself, the
 * cases look at what the operator was told and what was left on disk. Reading the operator's
 * messages also clears them, so an expectation on user.read() covers what came since the previous
 * one.
 */
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "session/OpenSession.h"
#include "session/helpers/Database.h"
#include "session/location/AdministratorPassword.h"
#include "session/location/DatabaseLocation.h"
#include "session/location/Wyxin2.h"
#include "support/CompanyTest.h"
#include "support/FirebirdServer.h"
#include "support/Widgets.h"

namespace torvi::test {
namespace {

using Location = CompanyTest;

TEST_F(Location, EachRouteOfDatiIniReachesARealServer)
{
    const FirebirdServer server("ditta", installation.company().database);
    setAdministratorPassword(server.password());
    // The password has to be stored for later connections, but not in this file as typed.
    EXPECT_FALSE(files::read(installation.path("user/torvirobo.ini")).contains(server.password().toUtf8()));
    const QString named = "[CONFIG]\nNome Server=" + server.name() + '\n';

    db::Connection connection;
    // The second route gives an alias that the server does not know, so the connection has to come
    // from the path beside it.
    for (const QString& route :
         {QString("Alias=ditta"), "Alias=unknown/x\nPercorsoDatabase=" + installation.path("dati")}) {
        installation.write("client/dati.ini", (named + route).toUtf8());
        ASSERT_TRUE(ApriDatabase(connection, installation.path("client/"), {})) << route;
        // Firebird leaves this variable null for an embedded connection, so the text proves that
        // the server was used.
        EXPECT_THAT(db::Transaction(connection)
                        .scalar("select rdb$get_context('SYSTEM', 'NETWORK_PROTOCOL') from RDB$DATABASE")
                        .text(),
                    HasText("TCP"));
        EXPECT_TRUE(EsisteTabellaInDatabase("TABX", connection));
    }

    // The server has the file, so the embedded engine is refused: the operator is told so, and is not asked
    // for a server, whose name would stay in dati.ini.
    db::Connection second;
    EXPECT_FALSE(ApriDatabase(second, installation.path("dati/"), "archivio.fdb"));
    EXPECT_THAT(user.read(),
                ElementsAre(HasText("archivio.fdb è già aperto da un altro programma su questo")));
    EXPECT_FALSE(TFile::Exists(installation.path("dati/dati.ini")));

    // A database that cannot be made here is on a server, which the operator names.
    QDir().mkpath(installation.path("altrove/archivio.fdb"));
    // Set before the call below, because the prompt opens and closes inside that call.
    onNextDialog([&](QWidget* prompt) {
        takePicture(prompt, "server-prompt");
        scan(prompt, server.name());
    });
    // The call fails even though the operator answers: the name goes into dati.ini, for a later
    // opening to use.
    EXPECT_FALSE(ApriDatabase(second, installation.path("altrove/"), "archivio.fdb"));
    EXPECT_THAT(user.read(), ElementsAre("Non trovato dati.ini"));
    EXPECT_EQ(files::read(installation.path("altrove/dati.ini")),
              QString(named).replace("\n", "\r\n").toUtf8());

    // A refused password gives false, not an exception.
    EXPECT_FALSE(ApriOCreaDatabase(second, "ditta", {server.name()}, {.password = "wrong"}));
}

TEST_F(Location, ASharesPathIsTheServers)
{
    // A share named by a single letter is taken for that drive: D becomes D:.
    EXPECT_EQ(PercorsoServerDaCondivisione(R"(\\SRV\D\DATI\)", {})->path, R"(SRV:D:\DATI\)");
    // The name DATI does not tell which folder it stands for on the server, so the second argument
    // supplies it. Without one, as below, the opening fails and the operator is told why.
    EXPECT_EQ(PercorsoServerDaCondivisione(R"(\\SRV\DATI\)", R"(E:\DB\)")->path, R"(SRV:E:\DB\)");
    db::Connection connection;
    EXPECT_FALSE(ApriDatabase(connection, R"(\\SRV\DATI\)", {}));
    EXPECT_THAT(user.read(), ElementsAre(HasText("condiviso in rete con un nome - DATI - e non")));
}

TEST_F(Location, ASessionCreatesAMissingUserDatabase)
{
    // With the folder gone the user database is made anew, but it holds no user, so there is still
    // no session to return.
    TDirectory::Delete(installation.path("user"));
    EXPECT_EQ(openSession(1), nullptr);
    EXPECT_THAT(user.read(), ElementsAre("Effettuata creazione data base",
                                         "Il database utenti non contiene alcun utente"));
    TTabXForm fresh;
    EXPECT_TRUE(EsisteTabellaInDatabase("TABSCRIPT", fresh.IBDatabaseUser));
}

TEST_F(Location, ANamelessDatabaseIsCreatedOnceInTheCurrentFolder)
{
    db::Connection connection;
    ASSERT_TRUE(ApriDatabase(connection, {}, {}));
    EXPECT_EQ(connection.settings().database, "archivio.fdb");
    EXPECT_THAT(user.read(), ElementsAre("Effettuata creazione data base"));
    // RDB$CHARACTER_SET_NAME is padded with blanks, hence the trim.
    EXPECT_EQ(
        db::Transaction(connection)
            .scalar("select MON$PAGE_SIZE || ' ' || MON$SQL_DIALECT || ' ' || trim(RDB$CHARACTER_SET_NAME) "
                    "from MON$DATABASE cross join RDB$DATABASE")
            .text(),
        "4096 3 WIN1252");

    // The same file is now reached by folder and name, and the empty message list shows that it
    // was opened and not created again.
    db::Connection again;
    ASSERT_TRUE(ApriDatabase(again, installation.path(), "archivio.fdb"));
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(Location, ThePromptRemembersWhichButtonClosedIt)
{
    for (auto [button, answer] : {std::pair{"OKBtn", ui::Answer::Ok}, {"CancelBtn", ui::Answer::Cancel}}) {
        TWyxIn2Form prompt(nullptr);
        // Neither button gives No, so an Esito that was left untouched would be noticed.
        prompt.Esito = ui::Answer::No;
        onNextDialog([&, button = button](QWidget* shown) {
            EXPECT_EQ(shown->focusWidget(), prompt.Edit1);
            click(shown, button);
        });
        EXPECT_EQ(prompt.showModal(), answer);
        EXPECT_EQ(prompt.Esito, answer) << button;
    }
}

} // namespace
} // namespace torvi::test

/*
 * Calls the library's exported functions as a host program would and checks what each call leaves
 * behind. Most tests count the database connections before and after a call that fails, since one
 * left open would stay for as long as the host runs. The messages shown to the operator are read
 * back through `user`, and the windows opened stay until closeOpenedWindows.
 */
#include "Windows.h"
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "platform/text/Format.h"
#include "support/CompanyTest.h"
#include "support/FirebirdServer.h"
#include "support/Widgets.h"

namespace torvi::test {
namespace {

constexpr char settings[] = "ShowIniTorviRoboFormX";

class EntryPoints : public SampleCompanyTest {
protected:
    // Firebird lists its own background attachments too; the flag leaves them out, so only client
    // connections are counted.
    static constexpr char attachments[] = "select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0";

    int connections() { return scalar(attachments).integer(); }

    // Counting needs a connection to the users' database, which appears in its own count, hence
    // the 1 taken off.
    int userConnections()
    {
        db::Connection users(installation.users());
        return db::Transaction(users).scalar(attachments).integer() - 1;
    }
};

TEST_F(EntryPoints, AreAllThatTheLibraryExports)
{
    const auto symbols =
        process::run({"nm", {"-D", "--defined-only", "-j", installation.path("libTorviRobo.so")}});
    // The match is exact in both directions: a missing entry point fails, and so does any other
    // symbol that becomes visible.
    EXPECT_THAT(QString(symbols.output).split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAreArray(windowEntryPoints));
}

TEST_F(EntryPoints, EachCallHasItsOwnWindowAndSessionUntilItCloses)
{
    db::Connection users(installation.users());
    db::Transaction host(users);
    // The row has the window number that both calls pass, 7. It must be committed before the
    // library's own connections can see it.
    host.execute("insert into TORVILOGFUNZ (IDFINESTRA) values ('7')");
    host.commit();
    const int before = connections();

    ASSERT_TRUE(openEntryPoint(settings, 1, 7));
    const QWidget* second = openEntryPoint(settings, 1, 7);
    // Both windows share the row, so it holds the handle of the one opened last.
    EXPECT_EQ(host.scalar("select HANDLEFINESTRA from TORVILOGFUNZ"), QString::number(second->winId()));
    EXPECT_EQ(connections(), before + 2);
    closeOpenedWindows();
    EXPECT_EQ(connections(), before);
}

TEST_F(EntryPoints, AMissingUserOpensNothing)
{
    const int before = userConnections();
    EXPECT_FALSE(openEntryPoint(settings, 99));
    EXPECT_THAT(user.read(), ElementsAre("Utente 99 non trovato"));
    // The path is relative, so this checks that no database was created in the working directory.
    EXPECT_FALSE(TFile::Exists("archivio.fdb"));
    EXPECT_EQ(userConnections(), before);
}

TEST_F(EntryPoints, AMissingCompanyIsCreatedEmptyAndOpensNothing)
{
    // The file is created again, but without tables, hence the two messages: one for the creation,
    // one for what is missing.
    TFile::Delete(installation.company().database);
    EXPECT_FALSE(openEntryPoint(settings));
    EXPECT_THAT(user.read(),
                ElementsAre("Effettuata creazione data base", HasText("non contiene le tabelle")));
}

TEST_F(EntryPoints, ACorruptDatabaseIsLeftAsItIs)
{
    // The first file is not restored, so in the second round both databases are corrupt, and the
    // error about the users' one is expected.
    for (auto [file, message] : {std::pair{"dati/archivio.fdb", "Errore apertura archivio"},
                                 {"user/user.fdb", "Errore inizializzazione database utenti"}}) {
        const QByteArray rubbish(20'000, 'x');
        installation.write(file, rubbish);
        // Has to be set before the call, because the prompt opens and must be answered while
        // openEntryPoint is still running.
        onNextDialog([](QWidget* prompt) { click(prompt, "CancelBtn"); });
        EXPECT_FALSE(openEntryPoint(settings));
        EXPECT_THAT(user.read(), ElementsAre("Non trovato dati.ini",
                                             "Apertura / creazione del database non riuscita!", message));
        // Compared inside EXPECT_TRUE, so that a failure does not print 20,000 bytes twice.
        EXPECT_TRUE(files::read(installation.path(file)) == rubbish);
    }
}

TEST_F(EntryPoints, AnUnreachableServerOpensNothing)
{
    installation.write(
        "dati/dati.ini",
        text::format("[CONFIG]\nNome Server=127.0.0.1/%d\nPercorsoDatabase=/dati", freePort()).toUtf8());
    const int before = userConnections();
    EXPECT_FALSE(openEntryPoint(settings));
    EXPECT_THAT(user.read(), ElementsAre("Errore apertura archivio"));
    EXPECT_EQ(userConnections(), before);
}

TEST_F(EntryPoints, AWindowThatCannotBeBuiltLeavesNoConnection)
{
    // The window needs this table, so opening fails after the company database has been reached,
    // and that connection must be closed again.
    sql("drop table LINEE");
    const int before = connections();
    EXPECT_FALSE(openEntryPoint(settings));
    EXPECT_THAT(user.read(), ElementsAre(HasText("LINEE")));
    EXPECT_EQ(connections(), before);
}

} // namespace
} // namespace torvi::test

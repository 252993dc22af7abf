/*
 * Checks the FTP and HTTP transfers against a server that runs within the test and serves the
 * folder remoto, so results can be inspected on disk at both ends. The object under test works in
 * one of two modes, which differ in what they log and in which failures they raise. Log lines
 * gather in the fixture's list, while messages to the operator are read through user.
 */
#include "platform/files/Files.h"
#include "platform/files/Folder.h"
#include "session/transfer/WyxWeb.h"
#include "support/CompanyTest.h"
#include "support/FileServer.h"

#include <QDir>
#include <QTcpServer>

namespace torvi::test {
namespace {

using Mode = TWyxWebForm::Mode;
using testing::Contains;
using testing::UnorderedElementsAre;

class Transfer : public CompanyTest {
protected:
    Transfer()
    {
        web.HostFTP = server.ftpHost;
        web.UtenteFTP = FileServer::user;
        web.PasswordFTP = FileServer::password;
    }

    // File names are appended to this directly, so it has to end with a separator.
    const QString local = installation.folder("locale");
    // Declared before web and therefore destroyed after it, so the server is still there if web is
    // connected at the end.
    FileServer server{installation.folder("remoto")};
    QStringList lines;
    const TWyxWebForm::Log log = [this](const QString& line) { lines << line; };
    TWyxWebForm web;
};

TEST_F(Transfer, SendsListsFetchesAndDeletesInBothModes)
{
    // The length is given because the text holds a zero byte. Mixed line ends, that zero and a
    // byte above 127 show whether a transfer alters its data.
    const QByteArray bytes("uno\r\n\0\xBD\n", 8);
    // The accent, the blank and the percent sign would each go wrong in a name that is pasted into
    // a URL unescaped.
    installation.write("invio/Più 50%.txt", bytes);
    installation.write("invio/DUE.TXT");
    installation.write("invio/altro.dat");
    for (const Mode mode : {Mode::Watched, Mode::Traced}) {
        web.Modo = mode;
        // The two rounds also differ in how the data connection is made, which the EPSV in the log
        // confirms.
        web.passive = mode == Mode::Traced;
        ASSERT_TRUE(web.Connetti(log));
        web.CreaDir("in arrivo", log);
        web.CambiaDir("in arrivo", log);
        // Connecting again while connected keeps the current folder: the listing is empty, though
        // the top folder now holds one entry.
        ASSERT_TRUE(web.Connetti(log));
        EXPECT_THAT(web.ElencoFile(), IsEmpty());
        // For an empty folder the two modes give opposite answers.
        EXPECT_EQ(web.VerificaPresenzaFile(), mode == Mode::Watched);

        web.InviaFiles(installation.path("invio/"), "*.txt", log);
        web.CreaDir("sotto.txt", log);
        // The mask ignores case, so DUE.TXT went along and altro.dat did not.
        EXPECT_THAT(web.entries(), UnorderedElementsAre("Più 50%.txt", "DUE.TXT", "sotto.txt"));
        EXPECT_EQ(web.ElencoFileMaschera(".txt").size(), mode == Mode::Watched ? 1 : 2);
        // The download replaces this file. The name asked for differs from the server's in case,
        // and the local file takes it as asked.
        installation.write("locale/più 50%.TXT", "vecchio");
        web.ScaricaFile("più 50%.TXT", local);
        EXPECT_EQ(files::read(local + "più 50%.TXT"), bytes);

        // Emptied from the inside out: the files, then the inner folder, and the outer one after
        // stepping out of it. The second round needs the server's folder as it was at the start.
        web.EliminaTuttiFile();
        web.EliminaDir("sotto.txt");
        web.CambiaDir("..", log);
        web.EliminaDir("in arrivo");
        web.Disconnetti(log);
        EXPECT_THAT(files::list(installation.path("remoto")), IsEmpty());
    }
    // The lines of both rounds are taken together, as neither mode writes all of these.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Connesso", "Trasferimento DUE.TXT effettuato", "Disconnected",
                                              "USER cliente", "PASS ********", "EPSV"}));
    EXPECT_THAT(lines, testing::Not(Contains(HasText(FileServer::password))));
}

TEST_F(Transfer, EachModeTreatsFailuresInItsOwnWay)
{
    // A folder of this name on the server makes both the creation of a folder and the upload of a
    // file fail.
    installation.folder("remoto/esiste");
    // The server breaks off a download of a file with this extension.
    installation.write("remoto/rotto.cut", "la prima metà");
    installation.write("invio/esiste");
    ASSERT_TRUE(web.Connetti(log));
    struct Case {
        std::function<void()> operation;
        QStringList logged;
        const char* error; ///< Null when the failure is ignored.
    };
    // In the initial mode each failure is logged, and all but the failed removal of a folder are
    // raised as well.
    for (const Case& each : std::initializer_list<Case>{
             {[&] { web.EliminaDir("manca"); }, {"RemoveDir failed"}, nullptr},
             {[&] { web.EliminaFile("manca"); }, {"Delete failed"}, "550"},
             {[&] { web.CambiaDir("manca", log); }, {"ChangeDir failed"}, "550"},
             {[&] { web.CreaDir("esiste", log); }, {"MakeDir failed"}, "550"},
             {[&] { web.ScaricaFile("rotto.cut", local); },
              {"Download failed"},
              "Trasferimento non riuscito"},
             {[&] { web.InviaFiles(installation.path("invio/"), "*", log); },
              {"Trasferimento esiste", "Allocate failed", "Upload failed"},
              "550"},
         }) {
        // Cleared so that the comparison below sees the lines of one operation.
        lines.clear();
        const QString error = errorOf(each.operation);
        EXPECT_EQ(lines, each.logged);
        if (each.error)
            EXPECT_THAT(error, HasText(each.error)) << each.logged.last();
        else
            EXPECT_EQ(error, "(no error)") << each.logged.last();
    }
    // The broken download left no partial file behind.
    EXPECT_THAT(files::list(local), IsEmpty());

    web.CambiaDir("/", log);
    web.Modo = Mode::Traced;
    // In this mode it is the other way round: a file that cannot be deleted is passed over, while
    // a folder that cannot be removed raises the server's answer.
    web.EliminaFile("manca");
    EXPECT_THAT(errorOf([&] { web.EliminaDir("manca"); }), HasText("550"));

    // With a value that is neither of the two modes the request does nothing.
    web.Modo = Mode(2);
    web.CreaDir("nuova", log);
    EXPECT_FALSE(TDirectory::Exists("remoto/nuova"));
}

TEST_F(Transfer, AListingOfAFolderThatIsGoneFails)
{
    installation.folder("remoto/sparita");
    ASSERT_TRUE(web.Connetti(log));
    web.CambiaDir("sparita", log);
    // Removed on disk while it is the connection's current folder, so the failure first shows in
    // the listing.
    QDir(installation.path("remoto/sparita")).removeRecursively();
    lines.clear();
    // The server refuses the listing, or it may break off the data connection before its answer arrives.
    EXPECT_THAT(errorOf([&] { web.ElencoFile(); }),
                testing::AnyOf(HasText("550"), HasText("Trasferimento non riuscito")));
    EXPECT_EQ(lines, QStringList{"List failed"});
}

TEST_F(Transfer, ReportsAWrongPasswordAndASilentServer)
{
    web.PasswordFTP = "errata";
    for (const Mode mode : {Mode::Traced, Mode::Watched}) {
        web.Modo = mode;
        EXPECT_FALSE(web.Connetti(log));
        EXPECT_EQ(lines.last(), "Connessione assente");
    }
    // The system completes the connection for a listening socket although nobody accepts it, so
    // the client connects and then waits for a greeting that does not come.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    web.HostFTP = "127.0.0.1:" + QString::number(silent.serverPort());
    // Shortened so that the test waits only a moment for the silence to be noticed.
    web.watchdog = std::chrono::milliseconds(200);
    EXPECT_FALSE(web.Connetti(log));
    // Three connections failed but there are two messages: the wrong password was told to the
    // operator in just one of the modes.
    EXPECT_THAT(user.read(), ElementsAre(HasText("Connessione Internet non riuscita"),
                                         HasText("Il server Internet non risponde")));
}

TEST_F(Transfer, LeavesNoFileFromABadNameOrABrokenDownload)
{
    installation.write("remoto/ordine.cut", "la prima metà");
    // The local folder is checked before anything else, as this call is made without a connection.
    EXPECT_EQ(errorOf([&] { web.ScaricaFile("ordine.cut", "manca/"); }), "Percorso \"manca/\" non trovato");
    ASSERT_TRUE(web.Connetti(log));
    // A name must not lead out of the local folder. Nor may it hold a line break, which ends an
    // FTP command: the rest of the last name would be sent as a DELE of its own.
    for (auto [name, error] : {std::pair{"ordine.cut", "Trasferimento non riuscito"},
                               {"altro.txt", "File \"altro.txt\" non trovato"},
                               {"..\\fuori.txt", "non valido"},
                               {"..", "non valido"},
                               {"a\r\nDELE ordine.cut", "non valido"}})
        EXPECT_THAT(errorOf([&] { web.ScaricaFile(name, local); }), HasText(error)) << name;
    EXPECT_THAT(errorOf([&] { web.CreaDir("a\r\nDELE ordine.cut", log); }), HasText("non valido"));
    EXPECT_THAT(files::list(local), IsEmpty());
    // Still on the server, so neither name above had its second line carried out.
    EXPECT_THAT(web.ElencoFile(), Contains("ordine.cut"));
}

TEST_F(Transfer, GetsPages)
{
    installation.write("remoto/contatti.php", "elenco");
    // The connection goes to this host, while the one in the address is merely named in the
    // request. That is how sito.example appears in the server's log without existing.
    web.HostHTTP = server.httpHost;
    web.ScaricaPhp(local + "contatti.txt", "sito.example/contatti.php", log);
    EXPECT_EQ(files::read(local + "contatti.txt"), "elenco");
    // The header of the answer is kept apart from the page, in the user's folder.
    EXPECT_THAT(files::read(files::userFolder() + "head.txt"), HasText("200 OK"));
    web.Modo = Mode::Traced;
    web.EseguiPhp(server.httpHost + "/contatti.php?a=b c");
    // One line per request, with the host and the path asked for; the blank in the address went
    // out as %20.
    EXPECT_THAT(QString(files::read("remoto/http.log")).split(u'\n', Qt::SkipEmptyParts),
                ElementsAre("GET sito.example /contatti.php", HasText("/contatti.php?a=b%20c")));
    EXPECT_THAT(errorOf([&] { web.EseguiPhp(server.httpHost + "/manca.php"); }), HasText("404"));
}

TEST_F(Transfer, FollowsAPageThatHasMovedAndKeepsTheFileForAnythingLessThanAWholePage)
{
    installation.write("remoto/contatti/index.html", "elenco");
    // The text of a .moved file is the address to which the server redirects.
    installation.write("remoto/vecchio.moved", "/contatti/");
    web.HostHTTP = server.httpHost;
    web.ScaricaPhp(local + "contatti.txt", "sito.example/contatti", log);
    EXPECT_EQ(files::read(local + "contatti.txt"), "elenco");
    // It begins with the final answer, so the header of the redirection before it was not kept.
    EXPECT_TRUE(files::read(files::userFolder() + "head.txt").startsWith("HTTP/1.0 200 OK"));
    web.EseguiPhp("sito.example/vecchio.moved");
    // Each of the two operations took two requests: contatti is sent on to the address with the
    // final slash, and vecchio.moved to the same page.
    EXPECT_THAT(QString(files::read("remoto/http.log")).split(u'\n', Qt::SkipEmptyParts),
                ElementsAre("GET sito.example /contatti", "GET sito.example /contatti/",
                            "GET sito.example /vecchio.moved", "GET sito.example /contatti/"));

    // The four ways to miss a page: a redirection to itself, one to a local file, which is not
    // followed, one without an address, where the 302 itself is reported, and a page that breaks
    // off.
    installation.write("remoto/giro.moved", "/giro.moved");
    installation.write("remoto/fuori.moved", "file:///etc/hostname");
    installation.write("remoto/muto.moved", "");
    installation.write("remoto/rotta.cut", "la prima metà");
    lines.clear();
    for (auto [name, error] : {std::pair<QString, const char*>{"giro.moved", "senza arrivare a una pagina"},
                               {"fuori.moved", "Trasferimento non riuscito"},
                               {"muto.moved", "Il server ha risposto: HTTP/1.0 302 Found"},
                               {"rotta.cut", "Trasferimento non riuscito"}}) {
        EXPECT_THAT(errorOf([&] { web.ScaricaPhp(local + "contatti.txt", "sito.example/" + name, log); }),
                    HasText(error))
            << name;
        // Running a page has to report the same error as downloading it.
        EXPECT_THAT(errorOf([&] { web.EseguiPhp("sito.example/" + name); }), HasText(error)) << name;
    }
    // Four failures later the file from the first download is unchanged, so a page replaces it
    // only once it has arrived whole.
    EXPECT_EQ(files::read(local + "contatti.txt"), "elenco");
    // The failures are raised and not logged, so the list holds nothing but the announcements of
    // the downloads.
    EXPECT_THAT(lines, testing::Each("Scaricamento file contatti..."));
}

} // namespace
} // namespace torvi::test

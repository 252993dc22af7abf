/*
 * Runs the install script into a temporary folder and checks the result from outside: the files it
 * leaves, the settings in its two databases, and a separate host program started from that folder.
 * The helpers hand back text, so a failed expectation shows the script's or the host's own output.
 * The order matters: the host needs the finished installation, and the second install only proves
 * something once a setting has been changed and committed.
 */
#include "platform/files/Files.h"
#include "platform/firebird/Transaction.h"
#include "support/Installation.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace torvi::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The names serve twice: they are passed to the host as arguments, and each is then looked for in
// its output, as in "ShowStickFormX: 0, ". A name added here is therefore both requested and
// checked.
constexpr const char* entryPoints[] = {"ShowIniTorviRoboFormX",   "ShowAcqFileArtOrdFormX",
                                       "ShowConversioneDxfFormX", "ShowImportBolleLavoroBFormX",
                                       "ShowLavorazioniQJFormX",  "ShowMappaFileDxfFormX",
                                       "ShowStickFormX",          "ShowConsolidaNomiFileQJFormX",
                                       "CostiCommesseFormX"};

// Gives a null string on exit code 0, which compares equal to "" in the test; otherwise the text
// carries the script's output.
QString install(const QString& folder)
{
    QProcess script;
    // Merged, so that what the script writes to standard error also reaches the failure text.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(Installation::source("scripts/install"), {folder});
    script.waitForFinished(240'000);
    return script.exitCode() == 0 ? QString() : "scripts/install failed: " + script.readAll();
}

/// Copied in, as an integrator would copy a program of theirs, and run from elsewhere with nothing set.
QString runBareHost(const QString& folder)
{
    const QString program = files::join(folder, "bare-host");
    // QFile::copy carries the permissions over, which keeps the copy executable, and it does not
    // replace an existing file.
    QFile::copy(QCoreApplication::applicationDirPath() + "/test-bare-host", program);
    // Nothing for the library; only what a sanitizing build tells its checker.
    QProcessEnvironment nothing;
    const QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
    for (const QString& name : ours.keys()) {
        if (name.endsWith(u"SAN_OPTIONS"))
            nothing.insert(name, ours.value(name));
    }
    QProcess host;
    host.setProcessEnvironment(nothing);
    // Away from the installation, so a path relative to it would not resolve.
    host.setWorkingDirectory(QDir::tempPath());
    host.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = {"-platform", "offscreen"};
    arguments.append(QStringList(std::begin(entryPoints), std::end(entryPoints)));
    host.start(program, arguments);
    host.waitForFinished(240'000);
    // The exit code joins the output so that one string can be matched for both.
    return QString::fromLocal8Bit(host.readAll()) + "exit code " + QString::number(host.exitCode());
}

QString userArchive(const QString& folder)
{
    db::Connection users({files::join(folder, "user/user.fdb")});
    return db::Transaction(users)
        .scalar("select VALORE from TABVANTILE where UTENTE = 1 and PARAMETRO = 'Archivio'")
        .text();
}

TEST(Installation, MadeInANewFolderServesAHostThatBringsOnlyQt)
{
    const QTemporaryDir root;
    // The space checks that paths holding one survive the script and the host.
    const QString folder = files::join(root.path(), "nuova installazione");
    ASSERT_EQ(install(folder), "");

    for (const char* part :
         {"torvi-host", "libTorviRobo.so", "libTorviCore.so", "libTorviElab.so", "libKoVu.so", "libMirtul.so",
          "libPelmorax.so", "libQuillastrone.so", "libTorviPX.so", "Report/STICK.LST",
          "Grafica/TORVIROBO.ICO", "user/user.fdb", "dati/archivio.fdb"})
        EXPECT_TRUE(TFile::Exists(files::join(folder, part))) << part;
    EXPECT_TRUE(TFile::Exists(userArchive(folder)));
    {
        // The block ends this connection's lifetime before the host starts.
        db::Connection company({files::join(folder, "dati/archivio.fdb")});
        const QString origin = db::Transaction(company)
                                   .scalar("select TESTO from TABX where NOME = 'AcqFileOrd_DirOrigine'")
                                   .text();
        EXPECT_TRUE(TDirectory::Exists(origin)) << origin;
    }

    const QString output = runBareHost(folder);
    for (const char* entryPoint : entryPoints)
        EXPECT_THAT(output.toStdString(), HasSubstr(std::string(entryPoint) + ": 0, "));
    EXPECT_THAT(output.toStdString(),
                AllOf(HasSubstr("Inizializzazione automazioni - Utente: Mario - Ditta: "),
                      Not(HasSubstr("message:")), HasSubstr("exit code 0")));

    {
        db::Connection company({files::join(folder, "dati/archivio.fdb")});
        db::Transaction transaction(company);
        // A value set after the first install: if the second one rebuilt the archive or reset its
        // settings, 'kept' would be gone.
        transaction.execute("update TABX set TESTO = 'kept' where NOME = 'AcqFileOrd_PrefissiArt'");
        transaction.commit();
    }
    ASSERT_EQ(install(folder), "");
    db::Connection company({files::join(folder, "dati/archivio.fdb")});
    EXPECT_EQ(db::Transaction(company).scalar("select TESTO from TABX where NOME = 'AcqFileOrd_PrefissiArt'"),
              "kept");
}

} // namespace
} // namespace torvi::test

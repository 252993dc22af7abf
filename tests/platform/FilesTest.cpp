/*
 * Checks file operations that treat paths the Windows way on a Linux file system: either slash
 * separates folders, and names match whatever their case. Tests share the installation folder of
 * CompanyTest, lay out files there, call the operation, then look at the disk again for content,
 * names, times and permissions. Many cases are about refusals, where the result must be false or
 * an error and the original files must still be there. Later tests cover the formats and helpers
 * built on files: INI, CSV, child programs, companion libraries and stored passwords.
 */
#include "platform/files/Files.h"
#include "platform/files/Draft.h"
#include "platform/files/FileCSV.h"
#include "platform/files/Folder.h"
#include "platform/files/IniFile.h"
#include "platform/process/Companion.h"
#include "platform/process/Program.h"
#include "platform/secrets/Secrets.h"
#include "platform/text/Italian.h"
#include "support/CompanyTest.h"
#include "support/FatDisk.h"

#include <QDir>

#include <sys/stat.h>

namespace torvi::test {
namespace {

using Files = CompanyTest;

// The source is named in/A.dxf and the target folder already has Out/a.DXF, yet the copy is asked
// for with other cases and with backslashes. It must overwrite the entry that is there, under its
// existing name, instead of adding a second one that differs in case.
TEST_F(Files, ACopyReusesAnEntryOfAnotherCaseAndKeepsItsTime)
{
    const QString source = installation.write("in/A.dxf", "new");
    const QDateTime drawn({2020, 1, 2}, {3, 4, 5});
    QFile stamped(source);
    // Sets a date far in the past, so that a copy which took the current time would be noticed.
    ASSERT_TRUE(stamped.open(QFile::ReadWrite) && stamped.setFileTime(drawn, QFile::FileModificationTime));
    installation.write("Out/a.DXF", "old");

    EXPECT_TRUE(TFile::Copy(installation.path("IN\\a.dxf"), installation.path("out\\A.dxf")));
    const auto entries = files::list(installation.path("OUT"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "a.DXF");
    EXPECT_EQ(entries[0].modified, text::wallClock(drawn));
    EXPECT_EQ(files::read(entries[0].path), "new");
}

TEST_F(Files, ARewrittenFileKeepsItsPermissionsAndANewOneHasTheDefault)
{
    // Returns the permission bits alone, without the file type that st_mode also carries. A file
    // that cannot be examined gives 0, which matches neither expected value.
    const auto mode = [](const QString& path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 07777 : 0u;
    };
    const QString source = installation.write("in/source", "new");
    const struct {
        const char* way;
        std::function<void(const QString&)> rewrite;
    } ways[] = {
        {"writeAtomically", [](const QString& path) { files::writeAtomically(path, "new"); }},
        {"Draft",
         [](const QString& path) {
             files::Draft draft(path);
             ASSERT_TRUE(draft.write("new") && draft.publish());
         }},
        {"Copy", [&](const QString& path) { ASSERT_TRUE(TFile::Copy(source, path)); }},
    };
    // The process mask can be read only by setting it, so it is set to 0 and put back at once.
    // With a mask of 022, for example, new files are expected to have 0644.
    const mode_t usual = 0666 & ~[] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }();
    for (const auto& [way, rewrite] : ways) {
        // 0600 is narrower than the usual default, so a way of writing that swaps in a new file
        // without carrying the mode over would show up here.
        const QString kept = installation.write(QString("out/%1.ini").arg(way), "old");
        ::chmod(QFile::encodeName(kept), 0600);
        rewrite(kept);
        EXPECT_EQ(mode(kept), 0600u) << way;
        EXPECT_EQ(files::read(kept), "new") << way;

        // No file of this name exists yet, so there is no mode to keep and the default applies.
        const QString fresh = installation.path(QString("out/%1.new").arg(way));
        rewrite(fresh);
        EXPECT_EQ(mode(fresh), usual) << way;
    }
}

TEST_F(Files, AMoveDeletesOnlyWhatArrived)
{
    const QString file = installation.write("work/a.shc", "x");
    // In another case the target is still the same file. Going through with a copy followed by a
    // delete would lose it.
    EXPECT_FALSE(TFile::Move(file, installation.path("WORK/A.SHC"))) << "onto itself";
    EXPECT_FALSE(TFile::Move(file, installation.path("missing/a.shc")));
    // Rename takes a bare name, so one that leads to another folder is refused. A change of case
    // alone is a valid rename.
    EXPECT_FALSE(TFile::Rename(file, "../a.shc"));
    EXPECT_TRUE(TFile::Rename(file, "A.SHC"));
    // A folder cannot be moved into its own subfolder.
    EXPECT_FALSE(TDirectory::Move(installation.path("work"), installation.path("work/inner")));

    installation.write("work/sub/b.lay", "y");
    // A folder that bears the name of the file stands in its way at the target. The move has to
    // report failure with both files of the source still in place, the one in the subfolder
    // included.
    installation.folder("blocked/a.shc");
    EXPECT_FALSE(TDirectory::Move(installation.path("work"), installation.path("blocked")));
    EXPECT_EQ(files::read(file), "x");
    EXPECT_TRUE(TFile::Exists(installation.path("work/sub/b.lay")));

    QFile twin(installation.path("work") + "/A.SHC");
    ASSERT_TRUE(twin.open(QFile::WriteOnly));
    EXPECT_FALSE(TDirectory::Move(installation.path("work"), installation.path("merged")));
    EXPECT_TRUE(twin.remove());

    // With nothing in the way the tree moves whole, subfolder included. Deleting "work" afterwards
    // fails with a message, since that folder is gone.
    EXPECT_TRUE(TDirectory::Move(installation.path("work"), installation.path("history")));
    EXPECT_EQ(files::read(installation.path("history/sub/b.lay")), "y");
    EXPECT_EQ(errorOf([&] { TDirectory::Delete("work"); }), "Directory work non trovata");
}

TEST_F(Files, DeletingATreeFollowsNoLinkAndLeavesHiddenFiles)
{
    const QString precious = installation.write("outside/precious");
    const QString hidden = installation.write("tree/.hidden");
    // The link points to a folder outside the tree. Deleting must remove the link itself and not
    // go through it to the file behind.
    QFile::link(installation.path("outside"), installation.path("tree/link"));
    TDirectory::Delete(installation.path("tree"));
    EXPECT_TRUE(TFile::Exists(precious));
    // The one entry left is the hidden file, which also keeps its folder from being removed.
    EXPECT_EQ(files::list(installation.path("tree")).size(), 1u);
    EXPECT_TRUE(TFile::Exists(hidden));

    // On Linux a backslash is an ordinary character in a name, so this creates a folder literally
    // called ..\outside inside the tree. Were the name converted to ../outside on the way, the
    // deletion would reach the neighbouring folder.
    ASSERT_TRUE(QDir(installation.path("tree")).mkdir("..\\outside"));
    EXPECT_FALSE(TDirectory::Delete(installation.path("tree")));
    EXPECT_TRUE(TFile::Exists(precious));
}

TEST_F(Files, AFolderTakesNamesLiterally)
{
    const QString source = installation.write("f/Ab.dxf");
    files::Folder folder(installation.path("f"));
    EXPECT_TRUE(folder.findFile("AB.DXF"));
    // find() takes one plain name: wildcards are not expanded, and empty, dotted or path-like
    // names find nothing, even where ../f/Ab.dxf would lead back to a real file.
    for (const char* name : {"A*.dxf", "..", ".", "", "../f/Ab.dxf"})
        EXPECT_FALSE(folder.find(name)) << name;
    EXPECT_FALSE(folder.copyIn(source, "..\\escaped"));
    EXPECT_TRUE(folder.copyIn(source, "c.dxf"));
    EXPECT_TRUE(folder.find("C.dxf"));
    // GetFiles, by contrast, does take patterns, and ignores case: ?B*.DXF matches Ab.dxf but not
    // c.dxf, whose second character is a dot.
    EXPECT_THAT(TDirectory::GetFiles(folder.path(), "?B*.DXF"), ElementsAre("Ab.dxf"));
}

TEST_F(Files, InUseWhileOpenAndBeingWrittenWhileOpenForWriting)
{
    // Constructing the QFile opens nothing, so the file is not yet in use. Handles of the test's
    // own process count later on: the reader makes it in use, and the writer makes it being
    // written until it is closed.
    QFile file(installation.write("a.xls"));
    EXPECT_FALSE(TFile::IsInUse(file.fileName()));
    EXPECT_FALSE(TFile::IsInUse("missing"));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_TRUE(TFile::IsInUse(file.fileName()));
    EXPECT_FALSE(TFile::IsBeingWritten(file.fileName()));
    QFile writer(file.fileName());
    ASSERT_TRUE(writer.open(QFile::Append));
    EXPECT_TRUE(TFile::IsBeingWritten(file.fileName()));
    writer.close();
    EXPECT_FALSE(TFile::IsBeingWritten(file.fileName()));
    EXPECT_FALSE(TFile::IsBeingWritten("missing"));
}

// A customer's USB stick can neither rename without replacing nor link.
TEST_F(Files, ANewFileOnAFatDiskAppearsWholeAndNeverReplacesOne)
{
    const FatDisk disk(installation.path("chiavetta"));
    // Where no FAT disk can be had the test is skipped, not failed.
    if (!disk.failure().isEmpty())
        GTEST_SKIP() << "No FAT disk here: " << disk.failure().toStdString();
    // FAT keeps modification times in steps of two seconds. The even number of seconds lets the
    // exact comparison below hold.
    const QDateTime imported({2026, 3, 2}, {10, 20, 30});
    const QString path = installation.path("chiavetta/a.txt");
    ASSERT_TRUE(files::writeNew(path, "primo", imported));
    EXPECT_FALSE(files::writeNew(path, "secondo"));
    // FAT ignores case, so A.TXT is the existing a.txt and must be left alone too.
    EXPECT_FALSE(files::writeNew(installation.path("chiavetta/A.TXT"), "terzo"));
    EXPECT_EQ(files::read(path), "primo");
    EXPECT_EQ(QFileInfo(path).lastModified(), imported);
    // Hidden files are listed as well, so that a temporary file left behind by a write would be
    // seen.
    EXPECT_THAT(QDir(installation.path("chiavetta")).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("a.txt"));
}

TEST_F(Files, AnIniFileKeepsWhatItDoesNotChange)
{
    // The value holds traps for an INI reader: \n is a backslash and a letter, not a line break,
    // the final backslash does not continue the line, and the byte E8 is è in Windows-1252.
    // Comment, blank lines and spacing must come out as they went in.
    const QString path = installation.write(
        "DATI.INI", "; nota\r\n[Config]\r\nPercorso Nel Server = E:\\DB\\n\xE8\\\r\n\r\n[B]\r\nx=1\r\n");
    files::IniFile ini(installation.path("dati.ini"));
    EXPECT_EQ(ini.value("CONFIG", "percorso nel server"), "E:\\DB\\nè\\");
    // A line break in a value would start a new line and here forge a section [B]. CR and LF
    // become a space apiece, hence the two spaces in the result. The new key goes after the last
    // one of its section, before the blank line.
    ini.setValue("CONFIG", "Nome Server", "SRV\r\n[B]");
    ini.setValue("B", "X", "2");
    EXPECT_EQ(
        files::read(path),
        "; nota\r\n[Config]\r\nPercorso Nel Server = E:\\DB\\n\xE8\\\r\nNome Server=SRV  [B]\r\n\r\n[B]\r\nX=2\r\n");
}

TEST_F(Files, CsvReplacesInsteadOfQuotingAndReportsAFullDisk)
{
    TFileCSVWrite csv;
    csv.NomeFile = installation.write("a.csv", "old\r\n");
    // With false the lines are added to the existing content, so "old" stays in front.
    csv.ApriFileScrittura(false);
    // Setting field 3 makes three empty fields before it. The separator turns into a comma, CR LF
    // as well as a lone LF into one space, and the quotes stay as they are.
    csv.ImpostaCampo(3, "a;b\r\nc\n\"d\"");
    csv.ScriviRiga();
    csv.ScriviRiga();
    EXPECT_EQ(csv.NumeroRighe, 2);
    csv.ChiudiFile();
    EXPECT_EQ(files::read(csv.NomeFile), "old\r\n;;;a,b c \"d\"\r\n;;;a,b c \"d\"\r\n")
        << "the row stays filled";
    // The counter starts again with the opening, although the file already has three lines.
    csv.ApriFileScrittura(false);
    EXPECT_EQ(csv.NumeroRighe, 0);

    // /dev/full can be opened but fails writes for lack of space. The error comes out when the
    // file is closed, so ChiudiFile() must not swallow it.
    csv.NomeFile = "/dev/full";
    csv.ApriFileScrittura(true);
    csv.ScriviRiga();
    EXPECT_THROW(csv.ChiudiFile(), Error);
}

TEST_F(Files, AProgramGetsItsArgumentsUntouchedAndMayFillBothPipes)
{
    // The script fills the error pipe before writing any output. 300000 bytes exceed the usual
    // capacity of a Linux pipe, so a caller that first read the output to its end would wait
    // forever.
    const QString program =
        installation.script("p", "head -c 300000 /dev/zero >&2; printf %s \"$1\"; exit 3");
    const auto outcome = process::run({program, {"a b; $(ls)"}});
    // The argument has a space, a semicolon and a command substitution. It returns unchanged
    // because no shell interprets it on the way.
    EXPECT_EQ(outcome.output, "a b; $(ls)");
    EXPECT_EQ(outcome.errors.size(), 300000);
    EXPECT_EQ(outcome.exitCode, 3);
    // Death by a signal and a program that cannot be started are told apart from an ordinary exit
    // code.
    EXPECT_TRUE(process::run({installation.script("k", "kill -9 $$")}).crashed);
    EXPECT_FALSE(process::run({installation.path("missing")}).started);
}

TEST_F(Files, ACompanionComesFromTheHostsFolderAlone)
{
    // The Windows name stands for libTorviCore.so in the installation's folder, as the failure
    // after removing that file shows.
    EXPECT_TRUE(process::Companion("TorviCore.dll").isLoaded());
    QFile::remove(installation.path("libTorviCore.so"));
    EXPECT_FALSE(process::Companion("TorviCore.dll").isLoaded());
}

TEST_F(Files, APasswordIsReadOnlyWithTheInstallationsKey)
{
    const QString stored = secrets::protect("segréto'");
    EXPECT_FALSE(stored.contains("segr"));
    EXPECT_EQ(secrets::reveal(stored), "segréto'");
    const QString key = installation.path("user/torvirobo.key");
    // Neither the group nor other users may read the key.
    EXPECT_EQ(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther), 0);
    // ensureKey() makes a new key in place of the missing one. The text protected with the old key
    // must then cause an error, not come back as garbage.
    QFile::remove(key);
    secrets::ensureKey();
    EXPECT_THROW(secrets::reveal(stored), Error);
}

} // namespace
} // namespace torvi::test

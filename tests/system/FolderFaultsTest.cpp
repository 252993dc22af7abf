/*
 * Interrupts the moves of drawings and layouts, by killing the host in the middle of a copy or by
 * making a folder read-only, and checks that no file is lost. Each test takes the content of the
 * folders by path, runs scenes of `Folders` in a host, and compares. A file may change its folder
 * in a run that completes, but after a kill each one must be whole at its old path. The scene
 * itself checks the message on the screen, through OUTCOME.
 */
#include "SystemTest.h"
#include "platform/files/Files.h"

namespace torvi::test {
namespace {

// The arriving drawing has the same name as the acquired one, so taking it in has to deal with the
// file already there.
constexpr char incoming[] = "disegni/origine/BC300.1.dxf";
constexpr char drawing[] = "disegni/acquisiti/BC300.1.dxf";
constexpr char layout[] = "taglio/base/BC300/0099.lay";

/// Article BC300.1 has a mapped drawing, a newer one on its way in, cutting files and layouts. No two files
/// have the same content.
class FolderFaults : public SystemTest {
protected:
    FolderFaults()
    {
        TDirectory::DeleteContents("disegni/origine");
        // The path is part of the content, so a file can still be recognised after it has moved or
        // been renamed.
        for (const char* file :
             {drawing, incoming, layout, "taglio/base/BC300/0098.lay", "atom/Layouts/0103_A.lay"})
            installation.write(file, QByteArray("SECTION ") + file);
        // Gives the drawing the date that its row in QJ_MAPPA_DXF records, and makes it older than
        // the incoming one.
        QFile old(drawing);
        EXPECT_TRUE(old.open(QFile::ReadOnly) &&
                    old.setFileTime(QDate(2020, 1, 1).startOfDay(), QFile::FileModificationTime));
        sql("insert into QJ_MAPPA_DXF (ID, ARTICOLO, NOME_FILE, DATAORA_FILE) values (1, 'BC300.1', 'BC300.1.dxf', '2020-01-01')");
        setSetting("Atom_TempoElabBolla", "1");
    }

    /// The content of every file that an operator can see in the cutting room's folders, by path.
    static QMap<QString, QByteArray> everyFile() { return filesIn({"disegni", "taglio", "atom/Layouts"}); }
};

struct Kill {
    const char* scene;
    // The one file that is made too large to copy, which decides where in the scene the host dies.
    const char* whileCopying;
    const char* outcomeOfNextRun;
};

void PrintTo(const Kill& kill, std::ostream* out)
{
    *out << kill.scene << ':' << kill.whileCopying;
}

class KilledMove : public FolderFaults, public testing::WithParamInterface<Kill> {};

TEST_P(KilledMove, LeavesEveryFileWholeInItsPlaceAndCanBeRepeated)
{
    // The file gets 16,777,217 bytes, one more than the host may write, so a copy of it can never
    // be completed, while the other files are far below the limit. A mere rename would not reach
    // the limit.
    constexpr qint64 fatalSize = 16 << 20;
    const auto [scene, whileCopying, outcomeOfNextRun] = GetParam();
    {
        QFile large(whileCopying);
        // Resizing would make the file look new, so its old time is put back.
        const QDateTime modified = large.fileTime(QFile::FileModificationTime);
        ASSERT_TRUE(large.open(QFile::ReadWrite) && large.resize(fatalSize + 1) &&
                    large.setFileTime(modified, QFile::FileModificationTime));
    }
    const auto before = everyFile();

    ASSERT_TRUE(start(scene, {.fatalFileSize = fatalSize}).diesWriting());
    // Two checks together: each earlier file is unchanged at its own path, and nothing has been
    // added, such as the beginning of a copy.
    const auto after = everyFile();
    for (const auto& [path, content] : before.asKeyValueRange())
        EXPECT_TRUE(after.value(path) == content) << path;
    EXPECT_THAT(missing(after, before), IsEmpty()) << "half a file";

    // The second run has no limit and starts from what the kill left. Files may now move, so only
    // their presence counts, and something must have reached a history folder.
    ASSERT_TRUE(start(scene, {{{"OUTCOME", outcomeOfNextRun}}}).finishes());
    EXPECT_THAT(missing(before, everyFile()), IsEmpty());
    EXPECT_FALSE(everyFile().keys().filter("storico").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, KilledMove,
                         testing::Values(Kill{"Folders.Acquisition", drawing, "Elaborazione completata"},
                                         Kill{"Folders.Arrival", drawing, "Operazione completata"},
                                         Kill{"Folders.Arrival", incoming, "Operazione completata"},
                                         Kill{"Folders.Conversion", layout, "Conversione effettuata"}));

using ReadOnlyFolder = FolderFaults;

TEST_F(ReadOnlyFolder, IsReportedAndNoFileIsLost)
{
    const struct {
        const char *scene, *folder, *outcome;
    } cases[] = {
        {"Folders.Layouts", "atom/Orders", "Elaborazione fallita"},
        {"Folders.Layouts", "atom/Articles", "Elaborazione fallita"},
        {"Folders.Layouts", "taglio/base/BC300", "Elaborazione fallita"},
        {"Folders.Layouts", "atom/Layouts", "Elaborazione fallita"},
        {"Folders.Acquisition", "disegni/storico", "con anomalie"},
        {"Folders.Acquisition", "disegni/acquisiti", "con anomalie"},
        {"Folders.Arrival", "disegni/storico", "Operazione interrotta"},
        {"Folders.Arrival", "disegni/acquisiti", "Operazione interrotta"},
        {"Folders.Conversion", "taglio/storico-lay", "Conversione fallita"},
        {"Folders.Conversion", "taglio/lavoro", "Conversione fallita"},
    };
    // Taken once for all the cases, so a file lost in one of them is missed in the later ones too.
    const auto before = everyFile();
    for (const auto& each : cases) {
        SCOPED_TRACE(QString(each.scene) + " with " + each.folder);
        const QFile::Permissions writable = QFile::permissions(each.folder);
        // The folder can still be listed and entered, but no entry can be created, renamed or
        // removed in it. Permission bits do not stop root, which is why the host is started with
        // `obeysPermissions`.
        ASSERT_TRUE(QFile::setPermissions(each.folder, QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_TRUE(start(each.scene, {.variables = {{"OUTCOME", each.outcome}}, .obeysPermissions = true})
                        .finishes());
        // Restored before the checks, so that the next case has only its own folder closed.
        QFile::setPermissions(each.folder, writable);
        EXPECT_THAT(missing(before, everyFile()), IsEmpty());
        // The mapped drawing must be in its own place, not merely somewhere in the folders.
        EXPECT_EQ(everyFile().value(drawing), before[drawing]);
    }
    // No failed layout run may leave a log row, which would make the layout look processed.
    EXPECT_THAT(rows("select ID from LOG_ELAB_LAY"), IsEmpty());
}

} // namespace
} // namespace torvi::test

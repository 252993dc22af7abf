/*
 * Drives the import of a customer's order files from the window's button to the tables, the log
 * and the folders. The tests put files in the work folder "ordini/lavoro" or on an FTP server of
 * their own, start a run and compare the log, the message boxes, the row counts and what lies in
 * "ordini/acquisiti" afterwards. An imported file moves to that second folder; one that could not
 * be imported stays where it was, for a later run. Some tests step into a running import through a
 * timer, a progress callback or a second database session.
 */
#include "OrderFiles.h"
#include "WorkOrdersTest.h"
#include "platform/files/Files.h"
#include "platform/text/Windows1252.h"
#include "session/locks/Semaphores.h"
#include "support/FatDisk.h"
#include "support/FileServer.h"

#include "workorders/import/ImportClaim.h"
#include "workorders/import/ImportRun.h"
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

namespace torvi::test {
namespace {

using namespace records;
using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Import : public WorkOrdersTest {
protected:
    // The window opens here, before a test's body starts. A test that needs other settings at the
    // opening closes the windows first and opens its own.
    Import()
    {
        TDirectory::DeleteContents("ordini/lavoro");
        sql("delete from ORDC; delete from RIGHEORDC; delete from ANAMAG");
        window = openImport();
    }

    // Writes over a file of the same name, and returns the path as the log and the messages quote
    // it. Characters such as ½ go out as the single byte of Windows-1252.
    QString receive(const QString& name, const QString& lines)
    {
        return installation.write("ordini/lavoro/" + name, text::toWindows1252(QString(header + lines)));
    }

    /// Work orders, incoming notes, serials and stock movements.
    QString counts()
    {
        return rows("select (select count(*) from ORDC), (select count(*) from DDTCAR), "
                    "(select count(*) from SERIALI), (select count(*) from MOVMAG) from RDB$DATABASE")[0];
    }

    /// Also the rows of orders and notes, and the links of hides to work orders.
    QString allCounts()
    {
        // Seven numbers in the order orders, notes, serials, movements, order rows, note rows,
        // links. "2|1|2|2|2|2|3" is two orders, one note with two hides, both loaded into stock,
        // and three links.
        return counts() +
               rows("select '|' || (select count(*) from RIGHEORDC) || '|' || "
                    "(select count(*) from RIGHEDDTCAR) || '|' || (select count(*) from QJ_PELLI_ORDINI) "
                    "from RDB$DATABASE")[0];
    }

    /// A run of the window's engine, with its own progress and patience; returns the log.
    QStringList importWith(const ImportRun::Progress& progress, int patienceMs = ImportRun::defaultPatienceMs)
    {
        TDataModuleDocF documents(session());
        const ImportSettings settings = ImportSettings::load(session());
        ImportHistory history;
        QStringList log;
        ImportRun({session(), documents, settings, history, [&](const QString& line) { log << line; }},
                  progress, patienceMs)
            .run(ImportRun::Labels::Skip);
        return log;
    }

    /// The import's claim, held as another workstation holds it.
    std::unique_ptr<db::Transaction> holdTheClaim()
    {
        EXPECT_EQ(TSemaforiSituazioni(otherWorkstation(), 2).VerificaStrutturaSemafori(), std::nullopt);
        const QString claimed = ImportClaim::name;
        // The row must exist before it can be locked. The update below sets the name to itself: it
        // changes nothing but keeps the row locked for as long as the returned transaction lives,
        // and reset() on that lets a waiting import go on.
        sql("insert into SEMAFORI_SITUAZIONI values (:name)", {{"name", claimed}});
        return lockWith(
            "update SEMAFORI_SITUAZIONI set NOMESITUAZIONE = NOMESITUAZIONE where NOMESITUAZIONE = '" +
            claimed + "'");
    }

    void useFtp(const FileServer& server)
    {
        click(window, "CheckBoxFTP");
        type(window, "EditFTPServer", server.ftpHost);
        type(window, "EditFTPUtente", FileServer::user);
        type(window, "EditFTPPwd", FileServer::password);
    }

    // One article of one size, one work order and one hide, each a record on one line. Imported
    // alone, they add one row to each of the tables that allCounts() counts.
    const QString soundLines = article("A", "38") + workOrder("1", "2") + hide("P", "1");
    QWidget* window;
};

TEST_F(Import, WritesArticlesOrdersAndHides)
{
    // The sizes become extensions in tenths, 38½ giving 385. The description is the part between
    // the slashes, here with a line break inside the quotes that must turn into a space and not
    // end the record.
    receive("a.txt", article("A", "38;38½;39", "\"X/Borsa\r\ngrande/NERO\""));
    // Quantities belong to the sizes by position: "2;;3" gives 2 to size 38, no row to 38½ and 3
    // to 39, 5 in all. The sizes are those of the article in a.txt, so the order of the files
    // matters; it ignores case, a.txt coming before B.txt.
    const QString second =
        receive("B.txt", workOrder("1", "2;;3") + hide("P", "2,5", "1~2~") + hide("P", "1.5"));
    EXPECT_THAT(runImport(window), ElementsAre("Inizio import", "Inizio import file", HasText("a.txt"),
                                               "Importo file " + second, "Totale file acquisiti: 2",
                                               "Totale bolle lavoro create: 1", "Import completato"));
    EXPECT_THAT(user.read(), IsEmpty());

    EXPECT_THAT(rows("select CODICE, ESTENSIONE, DESCRIZIONE1, FORNITORE, UDM from ANAMAG order by ID"),
                ElementsAre("A|380|Borsa grande|null|null", "A|385|Borsa grande|null|null",
                            "A|390|Borsa grande|null|null", "P|null|Pelle d´agnello|F001|MQ"));
    EXPECT_THAT(
        rows("select LINEA, TIPODOCUMENTO, NDOCUMENTO, TIPORICHIESTA, CODICECLIENTE, SCARICATO, "
             "NUMEROORDINECLI, DATAORDINECLI, NOTE from ORDC where DATADOCUMENTO = current_date"),
        ElementsAre("ORDC|BOLLA LAVORO|1|%1|0001|0|77|02/03/2026|A - Borsa grande - 5 - <MODELLO: M1>"));
    EXPECT_THAT(
        rows("select NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE from RIGHEORDC order by 1"),
        ElementsAre("1|A|380|2", "2|A|390|3"));
    EXPECT_THAT(
        rows(
            "select LINEA, TIPODOCUMENTO, NDOCUMENTO, DATADOCUMENTO, CODICEFORNITORE, SCARICATO from DDTCAR"),
        ElementsAre("CARPEL|CARICO PELLI|77|02/03/2026|F001|1"));
    // The join holds each serial against the note and the row that it names as its origin, so a
    // wrong reference would drop the line. Comma and point are both read as the decimal sign.
    EXPECT_THAT(
        rows("select S.SERIALE, NRIGA, UDM, QUANTITAINCIFRE, QUANTITA, LINEACREAZIONE, NUMERODOC, CODICEFORN "
             "from SERIALI S join RIGHEDDTCAR R on R.SERIALE = S.SERIALE "
             "and CODICEDOCUMENTO = IDDOCCREAZIONE and NRIGA = NRIGACREAZIONE order by 1"),
        ElementsAre("PL000001|1|MQ|2,5|2,5|CARPEL|77|F001", "PL000002|2|MQ|1,5|1,5|CARPEL|77|F001"));
    // The list "1~2~" makes three links, the last with an empty number, and a hide without a list
    // still gets one link with an empty number.
    EXPECT_THAT(rows("select SERIALE_PELLAME, CODICE_PELLAME, NUMEROBOLLACLI from QJ_PELLI_ORDINI "
                     "where ID_ORDINE = (select ID from DDTCAR) order by ID"),
                ElementsAre("PL000001|P|1", "PL000001|P|2", "PL000001|P|", "PL000002|P|"));
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    // The filed copy is the normalised text: the quotes are gone and the record stands on one
    // line, with ½ as the byte BD.
    EXPECT_THAT(files::read("ordini/acquisiti/a.txt"), HasText(";X/Borsa grande/NERO;M1;;;;;38;38\xBD;"));
}

TEST_F(Import, AMalformedFileEndsTheRunAndChangesNothing)
{
    // A sound article in front of the fault: had a run kept the records before it, Q would be left
    // in ANAMAG. Its quotes are superfluous, so a file written back in normal form would differ
    // from the received bytes.
    const QString quoted = article("Q", "38", "\"X\"");
    for (const auto& [lines, fault] :
         {std::pair<QString, QString>{soundLines + workOrder("2", "1,5"), "Riga 6: la quantità \"1,5\""},
          {soundLines + workOrder("2", "1;1"), "non ha una taglia per la quantità del campo 16"},
          {soundLines + hide("P", "2") + workOrder("1 ", "3"),
           "Riga 7: la bolla di lavoro %1  è già alla riga 4"},
          {soundLines + hide("P", "molta"), "\"molta\" della pelle"},
          {soundLines + workOrder("2", "-3"), "Riga 6: la quantità \"-3\" del campo 15 è negativa"},
          {soundLines + hide("P", "-0,5"), "Riga 6: la quantità \"-0,5\" della pelle è negativa"},
          {soundLines + hide("\"P", "1"), "virgolette"},
          {soundLines + record("1", {{8, "R"}, {13, "PIEDI"}, {14, "1"}}), "\"PIEDI\" della pelle R"},
          {record("4", {{4, "31/02/2026"}}) + soundLines, "\"31/02/2026\" non è valida"},
          {hide("P", "1"), "Manca la data"}}) {
        const QString path = receive("a.txt", quoted + lines);
        const QByteArray received = files::read(path);
        EXPECT_THAT(runImport(window), Not(Contains("Import completato")));
        EXPECT_THAT(user.read(), ElementsAre(testing::AllOf(HasText(path), HasText(fault))));
        EXPECT_EQ(files::read(path), received);
    }
    EXPECT_EQ(counts(), "0|0|0|0");
    EXPECT_THAT(rows("select CODICE from ANAMAG"), IsEmpty());

    receive("a.txt", soundLines);
    runImport(window);
    EXPECT_EQ(counts(), "1|1|1|1");
}

TEST_F(Import, RefusesAFileThatIsNoTextAndReadsUtf8ByItsMark)
{
    // In Windows-1252, ½ and à are single bytes that do not form valid UTF-8 here, so the fourth
    // case below has the UTF-8 mark but not the encoding.
    const QString valid = header + article("A", "38½", "X/Città/NERO") + workOrder("1", "2") + hide("P", "1");
    const auto utf16 = [&](QSysInfo::Endian endian) {
        QStringEncoder encoder(endian == QSysInfo::LittleEndian ? QStringConverter::Utf16LE
                                                                : QStringConverter::Utf16BE,
                               QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(valid));
    };
    for (const auto& [content, fault] :
         {std::pair<QByteArray, QString>{utf16(QSysInfo::LittleEndian), "UTF-16"},
          {utf16(QSysInfo::BigEndian), "UTF-16"},
          {QByteArray("\x7F\x45\x4C\x46\x02\x01\x00\x00;4;", 12) + text::toWindows1252(valid), "byte nulli"},
          {"\xEF\xBB\xBF" + text::toWindows1252(valid), "UTF-8"}}) {
        const QString path = installation.write("ordini/lavoro/a.txt", content);
        EXPECT_THAT(runImport(window), Not(Contains("Import completato")));
        EXPECT_THAT(user.read(), ElementsAre(AllOf(HasText(path), HasText(fault))));
        EXPECT_EQ(files::read(path), content);
    }
    EXPECT_EQ(allCounts(), "0|0|0|0|0|0|0");

    // Lines end in LF alone, to be filed with CR LF; the mark and the encoding must survive that
    // rewriting. The copy is needed because replace() changes its string in place.
    const QByteArray utf8 = "\xEF\xBB\xBF" + QString(valid).replace("\r\n", "\n").toUtf8();
    installation.write("ordini/lavoro/a.txt", utf8);
    EXPECT_THAT(runImport(window), Contains("Import completato"));
    EXPECT_THAT(rows("select CODICE, ESTENSIONE, DESCRIZIONE1 from ANAMAG where CODICE = 'A'"),
                ElementsAre("A|385|Città"));
    EXPECT_EQ(allCounts(), "1|1|1|1|1|1|1");
    EXPECT_EQ(files::read("ordini/acquisiti/a.txt"), "\xEF\xBB\xBF" + valid.toUtf8());
}

TEST_F(Import, QuotesAtMostTheStartOfAHugeRecord)
{
    // The number stands twice in the work order and once in the hide: the quoted records have
    // 400029 and 200075 characters, but each line of the log must stay within 400.
    const QString huge(200'000, u'7');
    receive("a.txt", article("A", "38") + workOrder(huge, "1") + hide(huge, "1") + hide("P", "1"));
    const QStringList log = runImport(window);
    EXPECT_THAT(log,
                IsSupersetOf(
                    {AllOf(HasText("Impossibile creare ORDC ;4;77"), HasText("(400029 caratteri")),
                     AllOf(HasText("Impossibile codificare articolo ;1;77"), HasText("(200075 caratteri"))}));
    EXPECT_THAT(log, Each(testing::Property(&QString::size, testing::Le(400))));
    EXPECT_THAT(user.read(), ElementsAre("Errore nella codifica dell'articolo nell'anagrafica di magazzino"));
    EXPECT_EQ(allCounts(), "0|1|1|1|0|1|1");

    receive("b.txt", article("A", "38") + workOrder("2", "1") + hide("P", huge));
    runImport(window);
    EXPECT_THAT(user.read(), ElementsAre(AllOf(HasText("(200000 caratteri in tutto)\" della pelle"),
                                               testing::Property(&QString::size, testing::Le(400)))));
}

TEST_F(Import, AFaultOfTheDatabaseUndoesTheWholeFile)
{
    db::Transaction transaction(otherWorkstation());
    transaction.execute("create exception GUASTO 'Guasto del disco'");
    // An exception from a trigger, unlike a row refused by a check constraint, must undo the whole
    // file. It strikes at the second row of the note, after the first has been written, so there
    // is something to undo.
    transaction.execute("create trigger GUASTO for RIGHEDDTCAR before insert as "
                        "begin if (new.NRIGA = 2) then exception GUASTO; end");
    transaction.commit();
    const QString path = receive("a.txt", soundLines + workOrder("2", "3") + hide("P", "2", "1~2"));
    const QByteArray received = files::read(path);
    EXPECT_THAT(runImport(window), Not(Contains("Import completato")));
    EXPECT_THAT(user.read(), ElementsAre(AllOf(HasText(path), HasText("che non ne ha scritto nulla"),
                                               HasText("Guasto del disco"))));
    EXPECT_EQ(allCounts(), "0|0|0|0|0|0|0");
    EXPECT_THAT(rows("select CODICE from ANAMAG"), IsEmpty());
    EXPECT_EQ(files::read(path), received);

    sql("drop trigger GUASTO");
    EXPECT_THAT(runImport(window), Contains("Import completato"));
    EXPECT_EQ(allCounts(), "2|1|2|2|2|2|3");
}

TEST_F(Import, LoadsTheStockThatARunCouldNotInTheNextRunOnce)
{
    const QString path = receive("a.txt", soundLines);
    // With this reason the stock load fails while order, note and serial are kept, "1|1|1|0"; the
    // file must stay although its records are written.
    setSetting("CausaleCaricoDDT", "NESSUNA");
    // A box that the operator leaves open holds up no other workstation's import.
    bool wasFree = false;
    // Runs while the message box is open. lockWith() gives no transaction when the row is held, so
    // a result means that the run gave up its claim before it showed the box.
    user.meanwhile = [&](const ui::Message&) {
        wasFree = lockWith(QString("update SEMAFORI_SITUAZIONI set NOMESITUAZIONE = NOMESITUAZIONE "
                                   "where NOMESITUAZIONE = '%1'")
                               .arg(ImportClaim::name)) != nullptr;
    };
    EXPECT_THAT(runImport(window),
                AllOf(Contains(HasText("resta nella cartella di lavoro: il carico di magazzino")),
                      Contains("Import non completato: 1 file restano nella cartella di lavoro")));
    EXPECT_THAT(user.read(),
                ElementsAre(HasText("Errore nell'accesso alla DLL esterna per il carico di magazzino")));
    EXPECT_TRUE(wasFree);
    user.meanwhile = nullptr;
    EXPECT_EQ(counts(), "1|1|1|0");

    setSetting("CausaleCaricoDDT", "CAR");
    // A new window and then that of the failed run, with the file put back after each: the first
    // adds the missing movement, the second must find it there and add none.
    for (QWidget* next : {openImport(), window}) {
        EXPECT_THAT(runImport(next),
                    AllOf(Contains(HasText("già importato")), Contains("Import completato")));
        EXPECT_EQ(counts(), "1|1|1|1");
        EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
        ASSERT_TRUE(TFile::Move("ordini/acquisiti/a.txt", "ordini/lavoro/a.txt"));
    }
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(Import, LeavesItsFileWhileAnotherSessionIsImporting)
{
    const QString path = receive("a.txt", soundLines);
    auto other = holdTheClaim();
    // A patience of 200 ms in place of the default, so that the run gives up while the claim is
    // still held.
    const QStringList log = importWith([](int, int) {}, 200);
    EXPECT_THAT(log, AllOf(Contains("Il file " + path +
                                    " resta nella cartella di lavoro: un'altra postazione sta importando"),
                           Contains("Import non completato: 1 file restano nella cartella di lavoro")));
    EXPECT_EQ(counts(), "0|0|0|0");

    other.reset();
    runImport(window);
    EXPECT_EQ(counts(), "1|1|1|1");
}

// The customer's program may still be writing the file: what is imported is the file as it stands at the
// commit, whether it grows as the first records are written or as the last.
TEST_F(Import, LeavesAFileThatChangesWhileItIsImportedForTheNextRun)
{
    const QString grown = soundLines + workOrder("2", "1") + hide("P", "2", "2");
    // soundLines has three records, so 1 is after the first and 3 after the last. A change at 3
    // comes when all records are through but before the commit, so a comparison made any earlier
    // would miss it.
    for (const int changedAt : {1, 3}) {
        const QString path = receive("a.txt", soundLines);
        const QStringList log = importWith([&](int done, int) {
            if (done == changedAt)
                receive("a.txt", grown);
        });
        EXPECT_THAT(log, AllOf(Contains(AllOf(HasText(path + " resta nella cartella di lavoro"),
                                              HasText("è cambiato mentre veniva importato"))),
                               Contains("Import non completato: 1 file restano nella cartella di lavoro")))
            << changedAt;
        EXPECT_EQ(allCounts(), "0|0|0|0|0|0|0");
        // The grown text must still be there: a run that wrote its own copy back would destroy
        // what the other program added.
        EXPECT_EQ(files::read(path), text::toWindows1252(header + grown));
        EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), IsEmpty());
    }
    EXPECT_THAT(runImport(window), Contains("Import completato"));
    EXPECT_EQ(allCounts(), "2|1|2|2|2|2|2");
    EXPECT_EQ(files::read("ordini/acquisiti/a.txt"), text::toWindows1252(header + grown));
}

TEST_F(Import, LeavesAFileThatAnotherProgramIsStillWritingUntilItIsWhole)
{
    QFile writer(receive("a.txt", soundLines));
    // Append keeps the received lines and holds the file open. What is there is already a sound
    // file, so its content alone does not tell that more is coming.
    ASSERT_TRUE(writer.open(QFile::Append));
    EXPECT_THAT(
        runImport(window),
        AllOf(Contains("Il file " + writer.fileName() +
                       " resta nella cartella di lavoro: un altro programma lo sta ancora scrivendo, e il "
                       "prossimo import lo prenderà quando sarà completo"),
              Contains("Import non completato: 1 file restano nella cartella di lavoro")));
    EXPECT_EQ(allCounts(), "0|0|0|0|0|0|0");

    writer.write(text::toWindows1252(workOrder("2", "1") + hide("P", "2", "2")));
    writer.close();
    EXPECT_THAT(runImport(window), Contains("Import completato"));
    EXPECT_EQ(allCounts(), "2|1|2|2|2|2|2");
}

// While this workstation waits for another's import, the other files the file and a new one of the name
// comes.
TEST_F(Import, NeverOverwritesANewFileThatCameWhileTheImportWaited)
{
    // Its lines end in LF alone, so that it would be written back.
    const QByteArray first = text::toWindows1252(QString(header + soundLines).replace("\r\n", "\n"));
    const QString path = installation.write("ordini/lavoro/a.txt", first);
    // Differs in the customer order number, 78 for 77, so the tables tell afterwards which of the
    // two was imported.
    const QByteArray second = text::toWindows1252(QString(header + soundLines).replace(";77;", ";78;"));
    auto other = holdTheClaim();
    // Fires in the event loop while the run waits for the claim. The claim is released last: the
    // run must go on only when the file at its path has already been exchanged.
    QTimer::singleShot(300, [&] {
        ASSERT_TRUE(TFile::Move(path, "ordini/acquisiti/a.txt"));
        installation.write("ordini/lavoro/a.txt", second);
        other.reset();
    });
    EXPECT_THAT(runImport(window), AllOf(Contains(HasText("resta nella cartella di lavoro: è cambiato")),
                                         Not(Contains("Import completato"))));
    EXPECT_EQ(allCounts(), "0|0|0|0|0|0|0");
    EXPECT_EQ(files::read(path), second);
    EXPECT_EQ(files::read("ordini/acquisiti/a.txt"), first);

    // The first file holds the name a.txt in the target folder, so the second is filed as a
    // (2).txt and neither replaces the other.
    EXPECT_THAT(runImport(window),
                AllOf(Contains(HasText("è in " + installation.path("ordini/acquisiti/a (2).txt"))),
                      Contains("Import completato")));
    EXPECT_THAT(rows("select NUMEROORDINECLI from ORDC union all select NDOCUMENTO from DDTCAR"),
                ElementsAre("78", "78"));
    EXPECT_EQ(allCounts(), "1|1|1|1|1|1|1");
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_EQ(files::read("ordini/acquisiti/a.txt"), first);
    EXPECT_EQ(files::read("ordini/acquisiti/a (2).txt"), second);
}

// The customer's program adds to a file that an earlier run imported and filed, or sends it again as it was.
TEST_F(Import, ImportsWhatAFiledFileHasGainedAndFilesItBeside)
{
    const QString first = soundLines + workOrder("2", "1");
    const QString gained = workOrder("3", "4") + hide("P", "2", "3");
    // Takes the next free name in advance, so that the grown file has to become a (3).txt; its
    // text is unrelated and must not pass for an earlier state of a.txt.
    installation.write("ordini/acquisiti/a (2).txt", "un altro ordine\r\n");
    receive("a.txt", first);
    EXPECT_THAT(runImport(window), Contains("Import completato"));
    ASSERT_EQ(allCounts(), "2|1|1|1|2|1|1");

    const QString grown = receive("a.txt", first + gained);
    const QStringList log = runImport(window);
    // Orders 1 and 2 are reported and skipped, order 3 is made, and the added hide gets a second
    // note with its own stock load; the first note is left as it was.
    EXPECT_THAT(log, AllOf(Contains(HasText("è cresciuto dopo il suo import")),
                           Contains("Bolla di lavoro 1 (%1) dell'ordine cliente 77 02/03/2026 già importata"),
                           Contains("Bolla di lavoro 2 (%2) dell'ordine cliente 77 02/03/2026 già importata"),
                           Contains("Totale bolle lavoro create: 1"), Contains("Import completato")));
    EXPECT_THAT(rows("select TIPORICHIESTA from ORDC order by ID"), ElementsAre("%1", "%2", "%3"));
    EXPECT_THAT(rows("select D.SCARICATO, R.QUANTITAINCIFRE from DDTCAR D join RIGHEDDTCAR R "
                     "on R.CODICEDOCUMENTO = D.ID order by D.ID"),
                ElementsAre("1|1", "1|2"));
    EXPECT_EQ(allCounts(), "3|2|2|2|3|2|2");
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_EQ(files::read("ordini/acquisiti/a (3).txt"), text::toWindows1252(header + first + gained));

    // Sent again, as it was or as it was first: it is there already.
    for (const QString& again : {first + gained, first}) {
        receive("a.txt", again);
        EXPECT_THAT(runImport(openImport()),
                    AllOf(Contains(HasText(grown + " è già stato importato così com'è")),
                          Contains("Totale file acquisiti: 0"), Contains("Import completato")));
        EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    }
    EXPECT_EQ(allCounts(), "3|2|2|2|3|2|2");
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), ElementsAre("a (2).txt", "a (3).txt", "a.txt"));
}

TEST_F(Import, FilesOnADiskWithoutHardLinks)
{
    // The disk takes the place of the folder "ordini" that the constructor has used, so both
    // subfolders are made again below.
    const FatDisk disk(installation.path("ordini"));
    if (!disk.failure().isEmpty())
        GTEST_SKIP() << "No FAT disk here: " << disk.failure().toStdString();
    installation.folder("ordini/lavoro");
    installation.folder("ordini/acquisiti");
    installation.write("ordini/acquisiti/b.txt", "un altro");
    receive("a.txt", soundLines);
    receive("b.txt", workOrder("2", "1"));
    EXPECT_THAT(runImport(window),
                AllOf(Not(Contains(HasText("Impossibile"))), Contains("Import completato")));
    EXPECT_EQ(counts(), "2|1|1|1");
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), ElementsAre("a.txt", "b (2).txt", "b.txt"));
    EXPECT_EQ(files::read("ordini/acquisiti/b.txt"), "un altro");
}

TEST_F(Import, AFileCountsOnceButItsOrderMayGoOnInAnother)
{
    installation.write("ordini/acquisiti/A.TXT", "un altro");
    receive("a.txt", soundLines);
    EXPECT_THAT(runImport(window), Contains("Import completato"));
    EXPECT_EQ(files::read("ordini/acquisiti/A.TXT"), "un altro");
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), ElementsAre("a (2).txt", "A.TXT"));

    // The same content under another name: the customer order and the note are what is recognised,
    // each reported once, and no row is added.
    receive("copia.txt", soundLines);
    const QStringList log = runImport(window);
    EXPECT_EQ(log.count("Ordine cliente (bolletta) 77 02/03/2026 già importato"), 1);
    EXPECT_EQ(log.count("DDT car già esistente 77 02/03/2026"), 1);
    EXPECT_EQ(counts(), "1|1|1|1");

    const QString sizes = article("A", "38");
    receive("b.txt", sizes + workOrder("2", "1") + hide("P", "3"));
    runImport(window);
    EXPECT_EQ(counts(), "2|2|2|2");

    receive("c.txt", sizes + workOrder("3", "1") + hide("P", "3"));
    // The window that imported order 77 let it go on in b.txt. This new one finds the order
    // already imported and adds nothing, although work order 3 is new.
    runImport(openImport());
    EXPECT_EQ(counts(), "2|2|2|2");

    // Sent again with one more, it makes only that one.
    receive("d.txt", sizes + workOrder("1", "2") + workOrder("2", "1") + workOrder("5", "1"));
    EXPECT_THAT(
        runImport(window),
        IsSupersetOf<QString>({"Bolla di lavoro 1 (%1) dell'ordine cliente 77 02/03/2026 già importata",
                               "Bolla di lavoro 2 (%2) dell'ordine cliente 77 02/03/2026 già importata"}));
    EXPECT_THAT(rows("select TIPORICHIESTA from ORDC order by ID"), ElementsAre("%1", "%2", "%5"));
    EXPECT_EQ(counts(), "3|2|2|2");
}

TEST_F(Import, ALineTypedWithAnApostropheIsTheSameInTheNextWindow)
{
    // The database gets the apostrophe as an acute accent. The next window must use the same
    // spelling for the line, or it could miss the note that exists and add a second row to DDTCAR.
    type(window, "EditLineaCarPelQJ", "D'ORO");
    type(window, "EditCartellaAcquisiti", "");
    receive("a.txt", soundLines);
    runImport(window);
    closeOpenedWindows();
    runImport(openImport());
    EXPECT_THAT(rows("select LINEA from DDTCAR"), ElementsAre("D´ORO"));
}

TEST_F(Import, ASecondPressDuringTheRunStartsNoOther)
{
    receive("a.txt", soundLines);
    // Queued before the run starts, so it fires once the run lets events through. The wait
    // afterwards gives a second run time to show itself in the log.
    QTimer::singleShot(0, [this] { clickWhenFree(window, "ButtonAcquisisci"); });
    runImport(window);
    QTest::qWait(100);
    EXPECT_THAT(textOf(window, "MemoLog").split(u'\n'),
                AllOf(Contains("Totale file acquisiti: 1"), Contains("Totale bolle lavoro create: 1")));
    EXPECT_EQ(counts(), "1|1|1|1");
}

TEST_F(Import, LogsTheRowsThatTheDatabaseRefusesAndGoesOn)
{
    // Each constraint refuses one value of the file: 100 in an order row, 8 in a serial, 9 in a
    // note row. The 41 characters of tooLong are refused as an order number, an article code and
    // the number in a link.
    sql("alter table RIGHEORDC add check (QUANTITAINCIFRE < 100);"
        "alter table SERIALI add check (QUANTITA <> 8); alter table RIGHEDDTCAR add check (QUANTITAINCIFRE <> 9)");
    const QString tooLong(41, u'X');
    receive("a.txt", article("A", "38;39") + workOrder(tooLong, "1") + workOrder("2", "100;1") +
                         workOrder("3", "1") + hide("P", "8") + hide("P", "9") + hide(tooLong, "1") +
                         hide("P", "1", tooLong + "~3"));
    EXPECT_THAT(
        runImport(window),
        IsSupersetOf<testing::Matcher<QString>>(
            {HasText("Impossibile creare ORDC ;4;77"), HasText("Impossibile creare RIGHEORDC ;4;77"),
             HasText("Errore interno durante la creazione del seriale:"), HasText("insert into RIGHEDDTCAR"),
             HasText("Impossibile codificare articolo ;1;77"), HasText("Impossibile creare QJ_PELLI_ORDINI"),
             HasText("Totale bolle lavoro create: 2")}));
    EXPECT_THAT(rows("select NDOCUMENTO, NOTE from ORDC order by ID"),
                ElementsAre("2|null", HasText("3|A - ")));
    // The hides of 8 and 9 used up PL000001 and PL000002, so the one that remains has PL000003 but
    // is still row 1. The join has no condition: a single line shows that each table holds exactly
    // one row.
    EXPECT_THAT(rows("select NRIGA, SERIALE, NUMEROBOLLACLI from RIGHEDDTCAR, QJ_PELLI_ORDINI"),
                ElementsAre("1|PL000003|3"));
}

// The file brings what each statement of the import may meet: sizes and hides' articles that exist and that
// do not, rows that the database refuses, a serial lost to a refused hide, links to work orders and their
// stock load.
TEST_F(Import, LeavesInEveryTableTheRowsAndInTheLogTheLinesItAlwaysHas)
{
    // Size 40 of A and article Q exist beforehand, so the import meets them as known. The
    // constraints are named because Firebird gives unnamed ones a numbered name, which could
    // change and turn up in the logged errors.
    sql("insert into ANAMAG (ID, CODICE, ESTENSIONE) values (gen_id(IDANAMAGCOUNTER, 1), 'A', '390');"
        "insert into ANAMAG (ID, CODICE) values (gen_id(IDANAMAGCOUNTER, 1), 'Q');"
        "alter table RIGHEORDC add constraint FEW_PAIRS check (QUANTITAINCIFRE < 100);"
        "alter table SERIALI add constraint NOT_EIGHT check (QUANTITA <> 8)");
    receive("a.txt", article("A", "38;39;40") + workOrder("1", "2;;3") + workOrder("2", "100;1") +
                         workOrder("3", "1;1;1") + hide("P", "2,5", "1~2") + hide("P", "8") +
                         hide("Q", "1.5", "3") + hide("P", "4", "1"));
    receive("b.txt", article("B", "41") + workOrder("4", "5") + hide("R", "3", "4"));
    QStringList left = runImport(window);
    left.replaceInStrings(installation.path(), "<installazione>");
    // Every row of every table, sorted within each, with the installation's folder and the days that the
    // sample company counts from today in words.
    const QDate today = QDate::currentDate();
    for (const QString& table : rows("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                     "where RDB$SYSTEM_FLAG = 0 and RDB$VIEW_BLR is null order by 1")) {
        QStringList tableRows = rows("select * from " + table);
        // A select without an order may return the rows in any sequence.
        tableRows.sort();
        for (QString& row : tableRows)
            left << table + ": " +
                        row.replace(installation.path(), "<installazione>")
                            .replace(today.toString("dd/MM/yyyy"), "oggi")
                            .replace(today.addDays(-365).toString("dd/MM/yyyy"), "un anno fa");
    }
    const QString expected = Installation::source("tests/workorders/ImportLeaves.txt");
    // With TORVI_RECORD set, the result of this run becomes the expected text and the comparison
    // below passes whatever it says, so the recorded file has to be read before it is kept.
    if (qEnvironmentVariableIsSet("TORVI_RECORD"))
        files::writeAtomically(expected, left.join(u'\n').toUtf8() + '\n');
    EXPECT_EQ(left.join(u'\n') + '\n', QString::fromUtf8(files::read(expected)));
}

TEST_F(Import, GoesOnWithoutTheStockLoadButStopsAtALabel)
{
    receive("a.txt", soundLines);
    // Without the library the stock load is reported and left out, and the run goes on to the
    // labels; the empty printer setting then ends it. The rows written before stay.
    TFile::Delete("libTorviElab.so");
    setSetting("StampanteEtichetteArt", "", 1);
    click(window, "CheckBoxStampaSeriali");
    EXPECT_THAT(runImport(window),
                testing::AllOf(Contains("Stampa seriali"), Not(Contains("Import completato"))));
    EXPECT_THAT(user.read(),
                ElementsAre("Non trovato il file TorviElab.dll", "Manca l'impostazione della stampante"));
    EXPECT_EQ(counts(), "1|1|1|0");
}

TEST_F(Import, CleansTheServerAndFetchesOnlyWhatIsNew)
{
    // Folders on the server are named by their day. Those of 31 and 40 days ago are deleted, with
    // or without a file in them, while that of 30 days ago stays.
    const auto folderOf = [](int age) { return QDate::currentDate().addDays(-age).toString(u"yyyyMMdd"); };
    const QString base = "ftp/per noi/";
    installation.write(base + folderOf(31) + "/vecchio.txt");
    installation.folder(base + folderOf(40));
    // Sent an hour ago, and one of them imported then.
    for (const QString& file :
         {installation.write(base + folderOf(30) + "/nuovo.txt", QString(header + soundLines).toLatin1()),
          installation.write(base + folderOf(0) + "/preso.txt", "non serve"),
          installation.write("ordini/acquisiti/PRESO.TXT", "non serve")})
        FileServer::sentAgo(file);
    // A backslash is an ordinary character in a file name on Linux, so the server can offer this
    // name; used as a path on Windows it would lead out of the folder.
    QFile(base + folderOf(0) + "/..\\fuori.txt").open(QFile::WriteOnly);
    const FileServer server(installation.path("ftp"));
    useFtp(server);
    type(window, "EditFTPPercorso", "per noi");

    EXPECT_THAT(runImport(window),
                IsSupersetOf<QString>({"Cartella vecchia " + folderOf(31) + " da eliminare", "PASS ********",
                                       "File remoto \"..\\fuori.txt\" ignorato: nome non valido",
                                       "Totale file acquisiti: 1"}));
    EXPECT_THAT(TDirectory::GetDirectories(base), ElementsAre(folderOf(30), folderOf(0)));
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), ElementsAre("nuovo.txt", "PRESO.TXT"));
    EXPECT_EQ(counts(), "1|1|1|1");
}

// The customer's program is still sending its file to the server when the operator imports, and sends more
// once the file is imported.
TEST_F(Import, LeavesOnTheServerAFileThatMayStillBeArrivingAndFetchesWhatItGains)
{
    const QString folder = QDate::currentDate().toString(u"yyyyMMdd");
    const QString remote = "ftp/ordini/" + folder + "/a.txt";
    // Sets the file's time back, since its age decides whether it may still be arriving: at 0
    // seconds it stays on the server, at 90 and 120 it is fetched.
    const auto send = [&](const QString& lines, int secondsAgo) {
        FileServer::sentAgo(installation.write(remote, text::toWindows1252(header + lines)),
                            std::chrono::seconds(secondsAgo));
    };
    installation.folder("ftp/ordini/" + folder);
    const FileServer server(installation.path("ftp"));
    useFtp(server);
    type(window, "EditFTPPercorso", "ordini");

    send(soundLines, 0);
    EXPECT_THAT(runImport(window),
                AllOf(Contains("Il file remoto /ordini/" + folder +
                               "/a.txt resta sul server: forse lo si sta ancora inviando, e lo prenderà un "
                               "prossimo import"),
                      Contains("Totale file acquisiti: 0"),
                      Contains("Import non completato: 1 file restano sul server FTP"),
                      Not(Contains("Import completato"))));
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());

    send(soundLines, 120);
    EXPECT_THAT(runImport(window),
                AllOf(Contains("Totale file acquisiti: 1"), Contains("Import completato")));
    EXPECT_THAT(runImport(window), AllOf(Not(Contains("RETR a.txt")), Contains("Import completato")));
    EXPECT_EQ(counts(), "1|1|1|1");

    send(soundLines + workOrder("2", "1") + hide("P", "2", "2"), 90);
    EXPECT_THAT(runImport(window),
                AllOf(Contains(HasText("è cresciuto dopo il suo import")),
                      Contains("Totale bolle lavoro create: 1"), Contains("Import completato")));
    // Both a.txt and a (2).txt are filed now. The server's file equals the second, and must not be
    // fetched again because it differs from the first.
    EXPECT_THAT(runImport(window), AllOf(Not(Contains("RETR a.txt")), Contains("Import completato")));
    EXPECT_EQ(counts(), "2|2|2|2");
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), ElementsAre("a (2).txt", "a.txt"));
}

TEST_F(Import, AFailedFetchEndsTheRun)
{
    receive("a.txt", soundLines);
    // A folder whose name is not a date stops the run with a message, and so does a blank number
    // of days. In both cases the a.txt already in the work folder must not be imported.
    installation.folder("ftp/varie");
    const FileServer server(installation.path("ftp"));
    useFtp(server);
    runImport(window);
    type(window, "EditFTPGiorni", "");
    runImport(window);
    EXPECT_THAT(user.read(), ElementsAre(HasText("\"varie\" non è una data"), HasText("Giorni offset")));
    // The days are still blank here, yet the log ends at the connection: that comes before the
    // days are checked.
    type(window, "EditFTPPwd", "errata");
    EXPECT_EQ(runImport(window).last(), "Impossibile collegarsi al server FTP");
    EXPECT_EQ(counts(), "0|0|0|0");
}

TEST_F(Import, KeepsEachUsersSettingsAndHidesThePassword)
{
    // The window reads the settings when it opens and writes them when it closes, so the first one
    // is closed before the setting is made and cannot write over it.
    closeOpenedWindows();
    setSetting("IMPORTBOLLEB_FTP_PWD", "in chiaro", 1);
    window = openImport();
    EXPECT_EQ(textOf(window, "EditFTPPwd"), "in chiaro");
    EXPECT_FALSE(child(window, "PanelFTP")->isVisible());
    click(window, "CheckBoxFTP");
    type(window, "EditFTPPwd", "l'altra");
    type(window, "EditCartellaAcquisiti", installation.path("dati"));
    // Registered before the click that opens the picker, so that the dialog is answered when it
    // appears. The accepted folder comes back with a slash at its end.
    onNextDialog([](QWidget* picker) { click(picker, "ButtonOk"); });
    click(window, "SpeedButtonCartellaAcquisiti");
    click(window, "ButtonChiudi");
    EXPECT_THAT(rows("select TESTO from TABX"), Not(Contains(HasText("altra"))));

    window = openImport();
    EXPECT_TRUE(child(window, "PanelFTP")->isVisible());
    EXPECT_EQ(textOf(window, "EditFTPPwd"), "l'altra");
    EXPECT_EQ(textOf(window, "EditCartellaAcquisiti"), installation.path("dati/"));
    EXPECT_EQ(textOf(openEntryPoint("ShowImportBolleLavoroBFormX", 2), "EditLinea"), "");
}

TEST_F(Import, KeepsAnotherInstallationsPasswordUntilOneIsTyped)
{
    closeOpenedWindows();
    // Has the form of a stored password but cannot be read in this installation. Closing the
    // window without typing one must leave it as it was and not store the empty field.
    const QString foreign = "{secretbox}" + QString(64, u'A');
    setSetting("IMPORTBOLLEB_FTP_PWD", foreign, 1);
    click(openImport(), "ButtonChiudi");
    EXPECT_THAT(rows("select TESTO from TABX"), Contains(foreign));

    window = openImport();
    EXPECT_THAT(user.read(), ElementsAre(HasText("non è leggibile"), HasText("non è leggibile")));
    click(window, "CheckBoxFTP");
    type(window, "EditFTPPwd", "nuova");
    click(window, "ButtonChiudi");
    EXPECT_EQ(textOf(openImport(), "EditFTPPwd"), "nuova");
}

} // namespace
} // namespace torvi::test

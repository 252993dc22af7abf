/*
 * Follows delivery notes from the scanned barcode to the printed sticker and back. The fixture
 * fills the orders and opens the window; scans build the queue shown in the grid, and print()
 * answers the question and saves the preview as a PDF. Printing fills the ST_STICK tables for the
 * report and adds to QJ_LOG_STAMPE_STICK, from which ButtonRistampa loads an earlier print into
 * the queue. Answers and dialog handlers are always set before the click that needs them.
 */
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "support/CompanyTest.h"
#include "support/PrintServer.h"
#include "support/Printouts.h"
#include "support/Widgets.h"

#include <QPointer>
#include <QTableView>
#include <QTest>

namespace torvi::test {
namespace {

using ui::Answer;

class StickerWindow : public CompanyTest {
protected:
    StickerWindow()
    {
        // Each order gets a line of 2 without an article, and each but order 4 a second line of ID
        // * 400 with one. The pairs are thus 402, 802 and 1202 for the first three, while order 4
        // has nothing to put on a sticker.
        sql(R"(insert into ORDC (ID, TIPORICHIESTA, NDOCUMENTO, NUMEROORDINECLI) values (1, '%1A0000001', '101', 'OC-7');
               insert into ORDC (ID, TIPORICHIESTA, NDOCUMENTO) values (2, '%2', '102');
               insert into ORDC (ID, TIPORICHIESTA, NDOCUMENTO) values (3, '%WXYZ-abcdefghi', '103');
               insert into ORDC (ID, TIPORICHIESTA) values (4, 'VUOTA');
               insert into ORDC (ID, TIPORICHIESTA) values (5, '1234567890123456');
               insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, QUANTITAINCIFRE) select ID, 1, 2 from ORDC;
               insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, QUANTITAINCIFRE)
                   select ID, 2, 'BA100.' || ID, ID * 400 from ORDC where ID <> 4)");
        window = openEntryPoint("ShowStickFormX");
    }

    void scanAll(const QStringList& codes)
    {
        for (const QString& code : codes)
            scan(window, code);
    }

    // The answer is queued first because the question comes up inside the click.
    void answerAndClick(Answer answer, const QString& button)
    {
        user.willAnswer(answer);
        click(window, button);
    }

    void print()
    {
        saveNextPreview(user, pdf);
        answerAndClick(Answer::Yes, "ButtonStampa");
    }

    QStringList queue() { return rowsOf(child<QTableView>(window, "Grid")->model()); }
    QString totals() { return textOf(window, "TotaleBolle") + ", " + textOf(window, "TotalePaia"); }

    // In the order of the IDs 1 to 3, so barcodes[1] is the order with 802 pairs.
    const QStringList barcodes = {"%1A0000001", "%2", "%WXYZ-abcdefghi"};
    const QString pdf = installation.path("stickers.pdf");
    QPointer<QWidget> window;
};

TEST_F(StickerWindow, QueuesWhatIsScanned)
{
    // Seven codes and an empty one give three rows and four messages, the empty scan passing in
    // silence. %s must come back literally in its message. The code of 16 characters is refused
    // although order 5 bears it, while barcodes[2], with 15, is accepted.
    scanAll({barcodes[0], "%2", "%2", "", "%s", "VUOTA", "1234567890123456", barcodes[2]});
    EXPECT_THAT(user.read(), ElementsAre("Stick bolla già aggiunto", "Nessuna bolla trovata con barcode %s",
                                         "Bolla barcode VUOTA senza articoli",
                                         "Nessuna bolla trovata con barcode 1234567890123456"));
    EXPECT_EQ(queue().first(), "%1A0000001|101|OC-7|BA100.1|402");
    EXPECT_EQ(headingsOf(child<QTableView>(window, "Grid")->model()),
              "Barcode|Numero bolla|Numero ordine cliente|Articolo|Paia");
    EXPECT_EQ(totals(), "Totale bolle: 3, Totale paia: 2.406");
    takePicture(window, "stickers-window");

    // A click in the grid must hand the focus back to the barcode field, or the next scan would be
    // lost.
    QTest::mouseClick(child<QTableView>(window, "Grid")->viewport(), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(window->focusWidget()->objectName(), "EditBarcode");
    press(window, Qt::Key_Down);
    answerAndClick(Answer::Yes, "ButtonElimina");
    // The total drops by 802, from 2.406 to 1.604, so the row removed is %2, which the Down key
    // had reached.
    EXPECT_EQ(totals(), "Totale bolle: 2, Totale paia: 1.604");
    answerAndClick(Answer::No, "ButtonChiudi");
    // The No above kept the window and its queue, and a removed barcode may be scanned again
    // without counting as a duplicate.
    scan(window, "%2");
    EXPECT_EQ(queue().size(), 3);
    answerAndClick(Answer::Yes, "ButtonAzzera");
    click(window, "ButtonStampa");
    EXPECT_EQ(user.read().last(), "Nessuno stick da stampare");
    click(window, "ButtonChiudi");
    EXPECT_TRUE(eventually([&] { return !window; }));
}

TEST_F(StickerWindow, PrintsBarcodesThatScanAndLoadsThePrintAgain)
{
    scanAll(barcodes);
    print();
    // A row of ST_STICK_R holds two stickers side by side, C1 and C2. Three stickers fill the
    // first row and half of the second, whose C2 columns must stay null.
    EXPECT_THAT(
        rows(
            "select NRIGA, C1_NUMERO_ORD_CLI, C1_PAIA, C2_BARCODE, C2_NUMERO_ORD_CLI, C2_PAIA from ST_STICK_R"),
        ElementsAre("1|OC-7|402|%2|null|802", "2|null|1202|null|null|null"));
    const QString page = pdfPages(pdf).join("").simplified();
    EXPECT_THAT(page, HasText("Bolla 101 Paia 402 Bolla 102 Paia 802"));
    EXPECT_THAT(page, HasText("Totale bolle: 3 Totale paia: 2406"));
    EXPECT_EQ(page.count("Articolo"), 3);
    // The page is turned into an image and read by a barcode reader, which proves that the bars
    // scan and not only that the text is there. The reader's order is not fixed, so the comparison
    // ignores it.
    ASSERT_TRUE(process::run({"pdftoppm", {"-r", "200", "-singlefile", "-png", pdf, "page"}}).succeeded());
    EXPECT_THAT(QString(process::run({"zbarimg", {"-q", "--raw", "page.png"}}).output)
                    .split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAreArray(barcodes));

    // Makes the second print one sticker shorter, so that the two runs in the log can be told
    // apart by their counts, 2 and 3.
    answerAndClick(Answer::Yes, "ButtonElimina");
    print();
    // One order vanishes between print and reprint: loading the run must report it and still queue
    // the other two.
    sql("delete from ORDC where ID = 2");
    onNextDialog([](QWidget* log) {
        const QAbstractItemModel* runs = child<QTableView>(log, "DBGrid")->model();
        // The model may fetch its rows in batches, so the list is complete only when nothing is
        // left to fetch.
        EXPECT_TRUE(eventually([&] { return !runs->canFetchMore({}); }));
        EXPECT_THAT(rowsOf(runs), ElementsAre(HasText("|2"), HasText("|3")));
        takePicture(log, "stickers-log");
        // The newest run comes first, so one step down reaches the print of three stickers.
        press(log, Qt::Key_Down);
        press(log, Qt::Key_Return);
    });
    click(window, "ButtonRistampa");
    EXPECT_EQ(user.read().last(), "Dato stick %2\r\nNessuna bolla trovata con barcode %2");
    EXPECT_THAT(queue(), ElementsAre(HasText(barcodes[0]), HasText(barcodes[2])));
    print();
    EXPECT_THAT(pdfPages(pdf).join("").simplified(), HasText("Bolla 101 Paia 402 Bolla 103 Paia 1202"));
    EXPECT_EQ(rows("select count(distinct DATAORA) from QJ_LOG_STAMPE_STICK").first(), "3");
}

TEST_F(StickerWindow, APrinterThatRefusesTheJobIsNamedInAnError)
{
    const PrintServer server;
    server.reject("Etichette");
    scan(window, "%2");
    // Three steps are nested: the preview opens, its print button opens the options, and accepting
    // those sends the job. The refusal leaves the preview open, so it has to be closed here.
    onNextDialog([&](QWidget* preview) {
        onNextDialog([](QWidget* options) { static_cast<QDialog*>(options)->accept(); });
        click(preview, "ButtonStampa");
        EXPECT_EQ(user.read().last(), "Impossibile stampare su \"Etichette\":\rla coda non accetta stampe");
        click(preview, "ButtonChiudi");
    });
    answerAndClick(Answer::Yes, "ButtonStampa");
}

TEST_F(StickerWindow, AnotherUsersPrintDuringTheQuestionDoesNotReplaceOurs)
{
    scan(window, "%2");
    print();
    // Runs while the question is on screen and spoils the row left by the first print. The second
    // print must still show 102, so its data cannot be taken from what the table held before the
    // answer.
    user.meanwhile = [&](const ui::Message&) { sql("update ST_STICK_R set C1_NUMERO_BOLLA = 'altrui'"); };
    print();
    EXPECT_THAT(pdfPages(pdf), ElementsAre(HasText("Bolla 102")));
}

TEST_F(StickerWindow, EditingTheReportAsksAndLogsNothing)
{
    scan(window, "%2");
    onNextDialog([](QWidget* editor) {
        EXPECT_THAT(textOf(editor, "MemoProgetto"), HasText("C1_BARCODE"));
        click(editor, "ButtonSalva");
    });
    click(window, "ButtonEditaReport");
    onNextDialog([](QWidget* log) {
        // With an empty log there is nothing to pick: OK gives the one message expected below and
        // leaves the log open for Cancel.
        click(log, "ButtonOk");
        click(log, "ButtonCancel");
    });
    click(window, "ButtonRistampa");
    EXPECT_THAT(user.read(), ElementsAre("Nessun record selezionato"));
}

TEST_F(StickerWindow, TellsWhyItCannotPrint)
{
    // The faults pile up, and each new one is reported in place of those before it. The report
    // file is therefore checked before the table is emptied, and the table before the library is
    // needed.
    const auto failure = [&] {
        answerAndClick(Answer::Yes, "ButtonStampa");
        return user.read().last();
    };
    scan(window, "%2");
    TFile::Delete(installation.path("libKoVu.so"));
    EXPECT_EQ(failure(), "Operazione fallita\rNon trovata KoVu.dll");
    const auto lock = lockWith("delete from ST_STICK_T");
    EXPECT_THAT(failure(),
                HasText("Operazione non consentita\rErrore durante l'azzeramento della tabella ST_STICK_T"));
    TFile::Delete(installation.path("Report/STICK.LST"));
    EXPECT_EQ(failure(),
              "Operazione non consentita\rFile " + installation.path("Report") + "\\STICK.LST non trovato");
    // Three attempts leave a single log row, so a print refused early is not logged.
    EXPECT_THAT(rows("select NRIGA, DATOSTICK from QJ_LOG_STAMPE_STICK"), ElementsAre("1|%2"));
}

} // namespace
} // namespace torvi::test

/*
 * Plays one working day through the application's windows, from the import of four work orders to
 * the printed cost report. The test opens the long-lived windows first and then hands them to one
 * step method after another, in the order of the day's work. A step presses a button through run
 * and checks the boxes that came up. Steps for a modal dialog are registered before the action
 * that opens it. A failed expectation is recorded without stopping the day, so one early failure
 * can bring others after it.
 */
#include "Scene.h"

#include <QDir>

namespace torvi::test {
namespace {

// The work orders scanned all day; the total of 4 expected in importOrders must change with this
// list.
const QStringList barcodes = {"%BL00001001", "%BL00001002", "%BL00001003", "%BL00001004"};
constexpr char question[] = "Avviare l'elaborazione?";

/// The sample customer's order 4711, from its arrival to its cost. No window is closed until the evening.
class Day : public Scene {
protected:
    void importOrders()
    {
        QWidget* window = open("ShowImportBolleLavoroBFormX");
        click(window, "CheckBoxFTP");
        // Server and login come from the environment; an unset variable leaves its field empty.
        type(window, "EditFTPServer", qEnvironmentVariable("FTP_HOST"));
        type(window, "EditFTPUtente", qEnvironmentVariable("FTP_USER"));
        type(window, "EditFTPPwd", qEnvironmentVariable("FTP_PASSWORD"));
        click(window, "CheckBoxStampaSeriali");
        // No box may come up. The outcome is read from the log instead, where the two lines may
        // stand among others in any order.
        EXPECT_THAT(run(window, "ButtonAcquisisci"), IsEmpty());
        EXPECT_THAT(textOf(window, "MemoLog").split(u'\n'),
                    testing::IsSupersetOf({"Totale bolle lavoro create: 4", "Import completato"}));
    }

    void acquireAndMapDrawings()
    {
        EXPECT_THAT(run(open("ShowAcqFileArtOrdFormX"), "ButtonElabora"),
                    ElementsAre(question, "Elaborazione completata"));
        EXPECT_THAT(run(open("ShowMappaFileDxfFormX"), "ButtonMappa"),
                    ElementsAre("Avviare la mappatura?", "Operazione completata"));
    }

    void convertDrawings(QWidget* window)
    {
        for (const QString& barcode : barcodes) {
            scan(window, barcode);
            // The summary is added to the failure message, since the boxes alone do not tell what
            // went wrong with a drawing.
            EXPECT_THAT(run(window, "ButtonElaboraSHC"),
                        ElementsAre("Avviare la conversione?", "Conversione effettuata"))
                << textOf(window, "MemoRiepilogo");
        }
    }

    void consolidateNames()
    {
        QWidget* window = open("ShowConsolidaNomiFileQJFormX");
        click(window, "ButtonLinea");
        press(window, Qt::Key_Down);
        click(window, "ButtonAnteprima");
        EXPECT_THAT(run(window, "ButtonConsolida"), ElementsAre(question, "Elaborazione completata"));
    }

    void fetchLayouts(QWidget* window)
    {
        scan(window, barcodes.first());
        // Both frames have a ButtonElaboraLAY, so the search starts from the frame; from the
        // window it would take the first match.
        EXPECT_THAT(run(child(window, "ConversioneDxfSingolaFrame"), "ButtonElaboraLAY"),
                    ElementsAre(question, "Elaborazione completata", "Verifica completata"));
        click(window, "RadioMultiple");
        // The first order has gone through the single conversion, so the other three go through
        // the multiple one.
        for (const QString& barcode : barcodes.mid(1))
            scan(window, barcode);
        EXPECT_THAT(run(child(window, "ConversioneDxfMultiplaFrame"), "ButtonElaboraLAY"),
                    ElementsAre(question, "Elaborazione completata"));
    }

    void printStickers(QWidget* window)
    {
        for (const QString& barcode : barcodes)
            scan(window, barcode);
        // Registered before the click, because the preview opens while run is still at work.
        saveNextPreview("stickers.pdf");
        EXPECT_THAT(run(window, "ButtonStampa"), testing::SizeIs(1));
    }

    void deliver(QWidget* station)
    {
        QStringList expected;
        for (const QString& barcode : barcodes) {
            scan(station, barcode);
            expected << "- " + barcode + ": Elab. OK";
        }
        // The whole memo is compared, so a line from anything else fails the test. The first line
        // expected is "- %BL00001001: Elab. OK".
        EXPECT_EQ(textOf(station, "MemoAttivita").split(u'\n'), expected);
    }

    void returnRemnants(QWidget* station)
    {
        onNextDialog([this](QWidget* remnants) {
            scan(remnants, barcodes.first());
            for (auto [hide, residual] :
                 {std::pair{"PL000001", "0,7"}, {"PL000002", "0"}, {"PL000003", "1,25"}}) {
                // The residual is given before the scan that asks for it, and is written with a
                // decimal comma: "0,7" is 0.7.
                willType(residual);
                scan(remnants, hide);
            }
            click(remnants, "ButtonSettaZeroNoPelle");
            click(remnants, "ButtonChiudi");
        });
        EXPECT_THAT(run(station, "ButtonAcqResPellli"), testing::Contains("Scarico pelli completato"));
        // Given before the click, as the button asks for the work order whose return note it
        // makes.
        willType(barcodes.first());
        EXPECT_THAT(run(station, "ButtonGeneraDDTResoPelli"), ElementsAre("DDT reso creato"));
    }

    void reportCosts(QWidget* window)
    {
        type(window, "EditCostoOrario", "36");
        EXPECT_THAT(run(window, "ButtonAggiorna"), IsEmpty());
        // The query window opens dialogs of its own, whose steps join the same queue while this
        // window is being worked. Its steps must end by closing it, or it counts as left open.
        onNextDialog([this](QWidget* query) {
            click(query, "ButtonEsegui");
            exportAnswer(query);
            printAnswer(query);
            query->close();
        });
        child(window, "GridDati")->setFocus();
        press(window, Qt::Key_F8);
    }

private:
    void exportAnswer(QWidget* query)
    {
        onNextDialog([](QWidget* dialog) {
            click(dialog, "EditTipoExport_3");
            press(dialog, Qt::Key_Return);
        });
        EXPECT_THAT(run(query, "ButtonEsporta"), ElementsAre(HasText("TERMINATO")));
    }

    void printAnswer(QWidget* query)
    {
        // Three windows follow from one click: the choice, the range and the preview. Steps are
        // taken in the order they were registered, so that order must match the one in which the
        // windows open.
        onNextDialog([](QWidget* dialog) {
            click(dialog, "RadioGroup1_0");
            click(dialog, "OKBtn");
        });
        onNextDialog([](QWidget* range) { click(range, "ButtonAvvia"); });
        saveNextPreview("costs.pdf");
        EXPECT_THAT(run(query, "ButtonStampa"), IsEmpty());
    }

    void saveNextPreview(const QString& name)
    {
        // The name is copied into the steps, since they run after this method has returned.
        onNextDialog([this, name](QWidget* preview) {
            willType(QDir::current().filePath(name));
            click(preview, "ButtonSalvaPdf");
            click(preview, "ButtonChiudi");
        });
    }
};

TEST_F(Day, FromTheOrderToItsCost)
{
    EXPECT_THAT(run(open("ShowIniTorviRoboFormX"), "ButtonOk"), IsEmpty());
    // These open before the orders arrive, and must see them all the same.
    QWidget* conversion = open("ShowConversioneDxfFormX");
    QWidget* stickers = open("ShowStickFormX");
    QWidget* station = openStationOnNote();
    QWidget* costs = open("CostiCommesseFormX");

    importOrders();
    acquireAndMapDrawings();
    convertDrawings(conversion);
    consolidateNames();
    fetchLayouts(conversion);
    printStickers(stickers);
    deliver(station);
    returnRemnants(station);
    reportCosts(costs);
}

} // namespace
} // namespace torvi::test

/*
 * Drives the conversion window through its single and batch frames, from scanned code to checked
 * layout. A fixture template adds the same helpers to two companies: one with sample drawings, and
 * one whose orders and files the tests write themselves. A Cutter object plays the cutting
 * software for as long as it lives; without one, the wait for an answer times out. Tests open the
 * window, scan codes, press a button and compare messages, row statuses, files and log tables.
 */
#include "CuttingRoom.h"
#include "automation/conversion/ScannedCode.h"
#include "support/Cutter.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QPointer>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace torvi::test {
namespace {

using ui::Answer;

constexpr char question[] = "Avviare l'elaborazione?";

// The base class is a template parameter, so members inherited from it need "this->" to be found,
// as with user below.
template <typename Company>
class WithConversionWindow : public Company {
protected:
    void open()
    {
        window = openEntryPoint("ShowConversioneDxfFormX");
        single = child(window, "ConversioneDxfSingolaFrame");
        batch = child(window, "ConversioneDxfMultiplaFrame");
    }

    /// The messages that the button leads to; its question is answered Yes.
    QStringList run(QWidget* frame, const QString& button)
    {
        // Boxes with a single button get no queued answer, because an unused Yes would be left
        // over for a later question.
        this->user.meanwhile = [this](const ui::Message& message) {
            if (message.buttons.size() > 1)
                this->user.willAnswer(Answer::Yes);
        };
        click(frame, button);
        // Removes the automatic Yes, so a test can queue its own answer afterwards.
        this->user.meanwhile = {};
        return this->user.read();
    }

    QStringList runSingle(const QString& code, const QString& button = "ButtonElaboraLAY")
    {
        scan(window, code);
        return run(single, button);
    }

    // Adds to whatever the list already holds. The radio button comes first because the scans have
    // to reach the batch frame.
    void list(const QStringList& codes)
    {
        click(window, "RadioMultiple");
        for (const QString& code : codes)
            scan(window, code);
    }

    QStringList statuses() const
    {
        QStringList texts;
        // Field 1, counted from 0, is the status: "%4||NO|A1" gives an empty text, which stands
        // for a row without remarks.
        for (const QString& row : rowsOf(child<QTableView>(batch, "GridAnteprima")->model()))
            texts << row.section(u'|', 1, 1);
        return texts;
    }

    // The names come in the fixed order of this loop, so tests can compare them as a sequence.
    QStringList enabledButtons() const
    {
        QStringList names;
        for (const QString name : {"Aggiungi", "RimuoviBolla", "RimuoviTutto", "ElaboraLAY"}) {
            if (child(batch, "Button" + name)->isEnabled())
                names << name;
        }
        return names;
    }

    // Becomes null when the window is deleted, which one test waits for. The two frames are plain
    // pointers, valid as long as the window they were looked up in, and open() renews them.
    QPointer<QWidget> window;
    QWidget* single = nullptr;
    QWidget* batch = nullptr;
};

using SampleConversion = WithConversionWindow<SampleCompanyTest>;

TEST_F(SampleConversion, GoesFromDrawingsToCheckedLayouts)
{
    // The acquisition has to run first, because it brings in the drawings that the conversion
    // starts from.
    run(openEntryPoint("ShowAcqFileArtOrdFormX"), "ButtonElabora");
    const Cutter cutter;
    open();
    EXPECT_EQ(textOf(single, "MemoRiepilogo"), "");
    for (const char* code : {"%TAGLIO0101", "%TAGLIO0102", "%TAGLIO0104"})
        EXPECT_THAT(runSingle(code, "ButtonElaboraSHC"),
                    ElementsAre("Avviare la conversione?", "Conversione effettuata"));
    EXPECT_THAT(runSingle("%TAGLIO0101"),
                ElementsAre(question, "Elaborazione completata", "Verifica completata"));
    takePicture(window, "conversion-single");
    EXPECT_THAT(TDirectory::GetFiles("taglio/base/BA100.1"),
                ElementsAre("0101_A.lay", "BA100.1.die", "BA100.1.dxf", "BA100.1.shc"));

    list({"%TAGLIO0101", "%TAGLIO0102", "%TAGLIO0103", "%TAGLIO0104"});
    // The single run above has already processed 0101, and its row is the one that carries a
    // notice.
    EXPECT_THAT(statuses(), ElementsAre("Avviso", "", "", ""));
    takePicture(window, "conversion-list");
    // With a notice in the list, the question mentions it instead of being the usual one.
    EXPECT_THAT(run(batch, "ButtonElaboraLAY"),
                ElementsAre(HasText("segnalazioni"), "Elaborazione completata"));
    EXPECT_THAT(statuses(), testing::Each("Elaborato"));
    takePicture(window, "conversion");
    EXPECT_THAT(textOf(batch, "MemoRiepilogo"),
                HasText("   - Totale bolle analizzate: 4\n   - Totale bolle con segnalazione: 1\n"));
    // One row from the single run and four from the batch.
    EXPECT_EQ(scalar("select count(*) from LOG_ELAB_LAY where DATAORA is not null"), 5);
    // Each verification run has its own PROGRESSIVO: 1 is the single run with one layout, 2 is the
    // batch with four.
    EXPECT_THAT(rows("select PROGRESSIVO, STATUS, count(*) from LOG_VERIFICA_LAY group by 1, 2"),
                ElementsAre("1|OK|1", "2|OK|4"));

    // A processed list can just be emptied; adding and removing come back after that.
    EXPECT_THAT(enabledButtons(), ElementsAre("RimuoviTutto"));
    click(batch, "ButtonRimuoviTutto");
    EXPECT_THAT(enabledButtons(), ElementsAre("Aggiungi", "RimuoviBolla", "RimuoviTutto"));
    EXPECT_EQ(window->focusWidget(), child(batch, "EditCodice"));
}

/// Work orders 1 and 2 can be cut; the cutting software fails 3. All are stored after the window has opened.
class ConversionWindow : public WithConversionWindow<CuttingRoom> {
protected:
    void openWithOrders()
    {
        open();
        add({"1", "A1"});
        add({"2", "A1"});
        add({"3", "B2"});
        installation.write("work/A1/A1.shc", "shapes");
        installation.write("work/B2/B2.shc");
    }
};

TEST_F(ConversionWindow, AWorkOrderThatTheCuttingSoftwareFailsIsNotChecked)
{
    const Cutter cutter;
    openWithOrders();
    EXPECT_FALSE(child(single, "ButtonElaboraSHC")->isEnabled()) << "there is no converter";
    EXPECT_THAT(runSingle("%3"), ElementsAre(question, "Elaborazione fallita"));
    EXPECT_THAT(textOf(single, "MemoRiepilogo"), HasText("Lavorazione fallita (1 di 1 files"));
    EXPECT_THAT(runSingle("%9"), ElementsAre("Elaborazione non consentita"));
    EXPECT_THAT(runSingle(""), ElementsAre("Elaborazione non consentita\rInserire il codice di una bolla"));
    // Neither the failed order nor the two refused codes may leave a row in the log.
    EXPECT_THAT(rows("select ID from LOG_ELAB_LAY"), IsEmpty());
}

TEST_F(ConversionWindow, ALateAnswerIsAwaitedAndNothingClosesTheWindowMeanwhile)
{
    const Cutter cutter("0.5");
    openWithOrders();
    // Processing without the check, so no message about a verification follows.
    click(window, "RadioSoloElaborazione");
    int attempts = 0;
    QTimer meddler;
    // The timer fires inside the event loop that runs during the wait. LabelTesto is there while
    // the window is waiting, so the attempts to close it fall in that period.
    meddler.callOnTimeout([&] {
        if (window->findChild<QWidget*>("LabelTesto")) {
            ++attempts;
            click(window, "ButtonChiudi");
            window->close();
        }
    });
    meddler.start(20);
    EXPECT_THAT(runSingle("%1"), ElementsAre(question, "Elaborazione completata"));
    // Proves that the timer did meet the wait; otherwise the test would pass without having tried
    // to close anything.
    EXPECT_GT(attempts, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_THAT(filesIn("base/A1"), ElementsAre("1_A.lay", "A1.shc"));
}

TEST_F(ConversionWindow, WithoutAnAnswerTheLayoutsDecide)
{
    // No Cutter exists in this test, so each order waits until the time-out, which this setting
    // keeps short.
    setSetting("Atom_TempoElabBolla", "1");
    openWithOrders();
    EXPECT_THAT(runSingle("%1"), ElementsAre(question, "Elaborazione fallita"));
    EXPECT_THAT(textOf(single, "MemoRiepilogo"), HasText("(raggiunto time-out)\nNessun file .lay trovato"));

    // A layout for order 2 is in place beforehand. Nobody answers for either order, yet 2 counts
    // as processed because its layout is found, while 1 has none and fails.
    installation.write("atom/Layouts/2.lay", "TG 38\nTG 39");
    list({"%1", "%2"});
    // Collects the values that the bar shows during the run. The bar is looked up at each tick
    // because it need not exist at every moment.
    QSet<int> progress;
    QTimer watcher;
    watcher.callOnTimeout([&] {
        if (const auto* bar = batch->findChild<QProgressBar*>())
            progress << bar->value();
    });
    watcher.start(20);
    EXPECT_THAT(run(batch, "ButtonElaboraLAY"), ElementsAre(question, "Elaborazione completata"));
    EXPECT_THAT(statuses(), ElementsAre("Errore", "Elaborato"));
    // 50 is the state after one of two orders.
    EXPECT_TRUE(progress.contains(50));
}

TEST_F(ConversionWindow, ABatchGoesOnPastAFailedOrder)
{
    const Cutter cutter("0.2");
    openWithOrders();
    // The second %1 is a duplicate and %9 is unknown. Both are refused, which leaves three rows:
    // %1, %3 and %2.
    list({"%1", "%3", "%1", "%9", "%2"});
    EXPECT_THAT(user.read(), ElementsAre("Operazione non consentita\rBolla codice \"%1\" già in lista",
                                         "Operazione non consentita\rBolla \"%9\" non trovata"));
    // The run() helper is not used here because it reads the messages, and the kind of the last
    // box has to be examined before that.
    user.willAnswer(Answer::Yes);
    click(batch, "ButtonElaboraLAY");
    takePicture(window, "conversion-batch");
    EXPECT_EQ(user.messages.back().kind, ui::Message::Kind::Warning);
    EXPECT_THAT(user.read(), ElementsAre(question, "Elaborazione completata"));
    // Order 3 fails in the middle and order 2 is still processed; one success is enough for the
    // closing message to say completed.
    EXPECT_THAT(statuses(), ElementsAre("Elaborato", "Errore", "Elaborato"));
    const QString summary = textOf(batch, "MemoRiepilogo");
    EXPECT_THAT(summary, HasText("   + Bolla %3\n      - Nessun file .lay trovato per la bolla \"3\"\n"));
    EXPECT_THAT(
        summary,
        HasText("   - Totale bolle processate: 2\n   - Totale bolle fallite: 1\n> INIZIO VERIFICA LAY"));

    // When every order of the batch fails, the closing message says so.
    click(batch, "ButtonRimuoviTutto");
    list({"%3"});
    EXPECT_THAT(run(batch, "ButtonElaboraLAY"), ElementsAre(question, "Elaborazione fallita"));
}

TEST_F(ConversionWindow, ARefusedOrCheckOnlyBatchLeavesTheListUsable)
{
    openWithOrders();
    list({"%1", "%3", "%2"});
    // Removes %2, the code scanned last, and leaves %1 and %3.
    click(batch, "ButtonRimuoviBolla");
    // Without its folder %3 is an error, and this refuses the whole batch before anything is sent:
    // %1 keeps an empty status and the Orders folder stays empty.
    TDirectory::Delete(path("work/B2"));
    EXPECT_THAT(run(batch, "ButtonElaboraLAY"), ElementsAre("Elaborazione non consentita"));
    EXPECT_THAT(statuses(), ElementsAre("", "Errore"));
    EXPECT_THAT(filesIn("atom/Orders"), IsEmpty());

    click(window, "RadioSoloVerifica");
    EXPECT_THAT(run(batch, "ButtonElaboraLAY"), ElementsAre(HasText("Nessuna directory compatibile")));
    // Takes away %3, the last row, so that just %1 with its new layout is left to check.
    click(batch, "ButtonRimuoviBolla");
    installation.write("work/A1/1.lay", "TG 38");
    user.willType("Rossi");
    EXPECT_THAT(run(batch, "ButtonElaboraLAY"), ElementsAre("Verifica lay fallita"));
    // Unlike a processed list, this one can still be changed and run again.
    EXPECT_EQ(enabledButtons().size(), 4);

    // Closing with orders still in the list asks first, and No keeps the window open.
    user.willAnswer(Answer::No);
    click(window, "ButtonChiudi");
    EXPECT_THAT(user.read(), ElementsAre(HasText("Chiudere lo stesso?")));
    user.willAnswer(Answer::Yes);
    click(window, "ButtonChiudi");
    // The window is not necessarily deleted by the time the click returns, so the test waits for
    // the pointer to become null.
    EXPECT_TRUE(eventually([&] { return !window; }));
}

TEST_F(ConversionWindow, ListsWhatEachWorkOrderWillUseInTheColourOfItsStatus)
{
    openWithOrders();
    // The tags in the text name another article and a model. The expected row shows both, and ALT1
    // again as the folder to use.
    add({"4", "A1", "<ARTICOLO: ALT1> <MODELLO: M7>"});
    installation.write("work/ALT1/ALT1.shc");
    list({"%3", "%4"});
    const QAbstractItemModel* grid = child<QTableView>(batch, "GridAnteprima")->model();
    EXPECT_EQ(grid->headerData(5, Qt::Horizontal), "Tag alternativo");
    EXPECT_EQ(rowsOf(grid).last(), "%4||NO|A1|Borsa|ALT1|M7|ALT1");

    TDirectory::Delete(path("work/B2"));
    EXPECT_THAT(run(batch, "ButtonElaboraLAY"), ElementsAre("Elaborazione non consentita"));
    EXPECT_EQ(grid->index(0, 0).data(Qt::BackgroundRole), QColor(Qt::red));
    EXPECT_EQ(grid->index(0, 0).data(Qt::ForegroundRole), QColor(Qt::black));
    // An invalid value lets the view fall back on its own palette.
    EXPECT_FALSE(grid->index(1, 0).data(Qt::BackgroundRole).isValid()) << "the window's own colour";

    // Removes %4, so the order in error is alone in the list. It is listed but not analysed, which
    // gives the counts 1 and 0.
    click(batch, "ButtonRimuoviBolla");
    EXPECT_THAT(run(batch, "ButtonElaboraLAY"), ElementsAre("Elaborazione non consentita"));
    EXPECT_THAT(textOf(batch, "MemoRiepilogo"), HasText("   - Totale bolle in lista: 1\n"
                                                        "   - Totale bolle analizzate: 0\n"
                                                        "- Nessuna bolla da elaborare"));
    EXPECT_THAT(statuses(), ElementsAre("Errore"));
    EXPECT_EQ(enabledButtons().size(), 4);
    EXPECT_THAT(filesIn("atom/Orders"), IsEmpty());
    click(batch, "ButtonRimuoviTutto");
}

TEST_F(ConversionWindow, AScanReachesTheListWhereverTheOperatorLastClicked)
{
    openWithOrders();
    list({"%1"});
    // A real mouse click moves the focus as it would for the operator, which calling setFocus() on
    // the grid would not prove.
    QTest::mouseClick(child<QTableView>(batch, "GridAnteprima")->viewport(), Qt::LeftButton, {}, {5, 5});
    scan(window, "%2");
    child(batch, "MemoRiepilogo")->setFocus();
    // The keys are sent one by one while the summary has the focus. Order 3 must still become the
    // third row, with its first character intact.
    for (const Qt::Key key : {Qt::Key_Percent, Qt::Key_3, Qt::Key_Return})
        press(window, key);
    EXPECT_EQ(statuses().size(), 3);
    click(batch, "ButtonRimuoviTutto");
}

TEST_F(ConversionWindow, RemembersTheScannerCheckAndIsDisabledByAMissingFolder)
{
    open();
    EXPECT_EQ(window->objectName(), "ConversioneDxfForm");
    EXPECT_TRUE(window->windowTitle().startsWith("Conversione Dxf - Utente: ")) << window->windowTitle();
    click(window, "CheckControlloCodici");
    // With the check on, "abc" is put in capitals and then refused for its length.
    EXPECT_THAT(runSingle("abc"), ElementsAre(HasText("Rilevata lettura anomala \"ABC\"")));
    click(window, "ButtonChiudi");

    // An empty setting counts as missing when the window opens again. The tick of the check box
    // must survive that, while the processing buttons are disabled.
    setSetting("Atom_DirLayouts", "");
    open();
    EXPECT_TRUE(child<QCheckBox>(window, "CheckControlloCodici")->isChecked());
    EXPECT_FALSE(child(single, "ButtonElaboraLAY")->isEnabled());
    EXPECT_THAT(enabledButtons(), IsEmpty());
    click(window, "RadioMultiple");
    takePicture(window, "conversion-misconfigured");
    EXPECT_THAT(textOf(batch, "MemoRiepilogo"), HasText("Directory Atom Layouts: Configurazione mancante"));
}

TEST(ScannedCode, IsMendedOnlyWhenAsked)
{
    // A complete code is % and ten characters. The first sample has 5 in place of %, the same key
    // without Shift on many keyboards; the second lacks the sign; the third is in small letters.
    // All three are mended to the same code, or left untouched when mending is off.
    for (const char* scanned : {"5ABCDEFGHIJ", "abcdefghij", "%abcdefghij"}) {
        EXPECT_EQ(normalisedCode(scanned, true), "%ABCDEFGHIJ");
        EXPECT_EQ(normalisedCode(scanned, false), scanned);
    }
    // Nine characters after the sign are one too few, and a missing character cannot be mended.
    EXPECT_THAT(errorOf([] { normalisedCode("%ABCDEFGHI", true); }), HasText("anomala \"%ABCDEFGHI\""));
    // An apostrophe is refused even when mending is off.
    EXPECT_EQ(errorOf([] { normalisedCode("A'B", false); }), "Codice \"A'B\" non valido");
}

} // namespace
} // namespace torvi::test

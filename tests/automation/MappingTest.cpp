/*
 * Drives the mapping window as an operator would: buttons are clicked, dialogs are filled in and
 * messages answered, then the database and folders are compared. Answers and dialog handlers are
 * queued before the click that needs them, because the whole action runs inside that click. Where
 * one run opens several dialogs, the handler of one registers the handler of the next. The one
 * test without a window compares drawing names with article references.
 */
#include "CuttingRoom.h"
#include "automation/mapping/MappaAuto.h"
#include "platform/text/Italian.h"
#include "support/Widgets.h"

#include <QSpinBox>
#include <QTableView>

namespace torvi::test {
namespace {

using ui::Answer;

TEST(AutomaticMapping, ComparesItsOwnVariantsExactly)
{
    // A name with ART- fits an article once its last part is dropped: ART-AB-12 fits AB.12.3, but
    // ART-AB-12-3 does not. A plain AB.12 fits as a model, not as the shortened article AB.12-5.
    // Case matters, a leading folder does not, and an alternative article is compared alone, so
    // A1.dxf fails against A1 with the alternative Z.
    const struct {
        const char* file;
        ArticleReference order;
        bool fits;
    } cases[] = {
        {"in/ART-AB-12.dxf", {"AB.12.3"}, true}, {"ART-AB.12.dxf", {"AB.12-5"}, true},
        {"ART-AB-12-3.dxf", {"AB.12.3"}, false}, {"AB.12.dxf", {"AB.12-5"}, false},
        {"AB.12.dxf", {"X", "AB.12"}, true},     {"BC-100-2.dxf", {"BC.100.2.X"}, true},
        {"bc-100-2.dxf", {"BC.100.2.X"}, false}, {"A1.dxf", {"A1", "A1", "Z"}, false},
        {"Z.dxf", {"A1", "", "Z"}, true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TMatchFileDXF(each.file).Corrisponde(each.order), each.fits) << each.file;
}

class MappingWindow : public CuttingRoom {
protected:
    // Returns void because a fatal assertion leaves its function by a plain return. It has to run
    // before window is used.
    void open() { ASSERT_TRUE(window = openEntryPoint("ShowMappaFileDxfFormX")); }

    /// The last message.
    QString run(const QString& button, std::initializer_list<Answer> answers = {Answer::Yes})
    {
        // One Yes is queued by default, for the question that starts an action; pass an empty list
        // when the action is refused before it asks.
        for (Answer answer : answers)
            user.willAnswer(answer);
        click(window, button);
        // Keeps the messages of this run, so that a test can also look at those before the last.
        shown = user.read();
        // Needs at least one message, since last() must not be called on an empty list.
        return shown.last();
    }

    void map(const QString& article, const QString& file, const QString& model = {})
    {
        // These rows name the drawings folder but do not create the file, so a test can map a
        // drawing that is not there.
        sql("insert into QJ_MAPPA_DXF (ID, ARTICOLO, MODELLO, NOME_FILE, DATAORA_FILE, DIRECTORY) "
            "values (next value for QJ_MAPPA_DXF_ID, :article, :model, :name, :modified, :folder)",
            {{"article", article},
             {"model", db::nullIfEmpty(model)},
             {"name", file},
             {"modified", march},
             {"folder", path("drawings")}});
    }

    QStringList mappings()
    {
        return rows("select ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, NOME_FILE from QJ_MAPPA_DXF order by ID");
    }

    /// Asks for the automatic mapping, and clicks this button of the window that it opens.
    static void automatically(QWidget* dialog, const QString& button)
    {
        // Registered before the click, which opens the dialog and comes back after it has closed.
        // No fixture state is used, so handlers that capture nothing can call this too.
        onNextDialog([button](QWidget* next) {
            takePicture(next, "mapping-" + button);
            click(next, button);
        });
        click(dialog, "ButtonMappaturaAutomatica");
    }

    // Null until open() has run.
    QWidget* window = nullptr;
    QStringList shown;
};

TEST_F(MappingWindow, MapsEachCombinationOnceAndListsThoseWithoutADrawing)
{
    open();
    // No answers are queued: without drawings the run is refused before it asks. The same holds
    // below for drawings without orders.
    EXPECT_THAT(run("ButtonMappa", {}), HasText("Operazione non consentita\rNessun file .dxf trovato"));
    for (const QString name : {"ART-AB12.DXF", "B2.dxf"})
        installation.write("drawings/" + name);
    EXPECT_THAT(run("ButtonMappa", {}), HasText("nessun ordine cliente da elaborare"));

    add({"1", "AB12.3"});
    add({"2", "AB12.3"});
    // The alternative article spells a path to the existing B2.dxf. It has to be treated as a name
    // that matches nothing, not followed.
    add({"3", "AB12.3", "<MODELLO: M><ARTICOLO: ../drawings/B2>"});
    add({"4", "B2"});
    // A model of 31 characters is cut to 30, as the summary shows, and the combination stays
    // without a drawing although B2.dxf exists.
    add({"5", "B2", "<MODELLO: " + QString(31, u'L') + ">"});
    map("B2", "earlier.dxf");
    // Orders 1 and 2 share a combination, so 5 orders give 4. Of these, AB12.3 is newly mapped, B2
    // was mapped before and 2 are listed without a drawing: 1 + 1 + 2.
    EXPECT_EQ(run("ButtonMappa"), "Operazione completata");
    EXPECT_EQ(textOf(window, "MemoRiepilogo"),
              "Ordini elaborati: 5\nArticoli/Modelli riconosciuti: 4\nFiles mappati: 1\n"
              "Mappature già registrate in precedenza: 1\n"
              "Articoli/Modelli che non sono stati abbinati a file (2)\n"
              "Articolo \"AB12.3\", Modello \"M\", Art. alt. \"../drawings/B2\"\n"
              "Articolo \"B2\", Modello \"" +
                  QString(30, u'L') + "\"");
    EXPECT_THAT(mappings(), ElementsAre("B2|null|null|earlier.dxf", "AB12.3|null|null|ART-AB12.DXF"));
    const QAbstractItemModel* grid = child<QTableView>(window, "GridDati")->model();
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(headingsOf(grid), "ID|Articolo|Modello|Articolo alternativo|Data file|Nome file|Cartella");
    takePicture(window, "mapping");
}

TEST_F(MappingWindow, AFailedRunStoresNothing)
{
    for (const QString article : {"A1", "B2"}) {
        add({"1", article});
        installation.write("drawings/" + article + ".dxf");
    }
    // Makes the insertion for B2 fail in the database while A1 would be accepted. The empty table
    // afterwards shows that no part of a failed run is kept.
    sql("alter table QJ_MAPPA_DXF add check (ARTICOLO <> 'B2')");
    open();
    EXPECT_THAT(run("ButtonMappa"),
                HasText("Operazione fallita\rErrore durante l'inserimento record mappatura"));
    EXPECT_THAT(mappings(), IsEmpty());
}

TEST_F(MappingWindow, CopiesEachMappedDrawingOnce)
{
    // A1.dxf is mapped twice but is to be found and copied once. The name that climbs out of its
    // folder counts as not found, although origin/secret.dxf exists.
    for (const char* file : {"A1.dxf", "A1.dxf", "gone.dxf", "../origin/secret.dxf", "blocked.dxf"})
        map("A", file);
    // Writing out/blocked.dxf/x creates a folder where the copy of blocked.dxf should go, so that
    // this drawing is found but cannot be copied.
    for (const char* file :
         {"drawings/A1.dxf", "drawings/blocked.dxf", "origin/secret.dxf", "out/blocked.dxf/x"})
        installation.write(file);
    setSetting("MappaFileDxfCopiaDir", path("out"));
    open();
    // The picker is confirmed as it opens; the copy then goes to the folder given by the setting.
    onNextDialog([](QWidget* picker) { click(picker, "ButtonOk"); });
    run("ButtonCopia");
    EXPECT_THAT(filesIn("out"), ElementsAre("A1.dxf"));
    const QString summary = textOf(window, "MemoRiepilogo");
    EXPECT_THAT(summary,
                HasText("Files trovati: 2\nFiles copiati: 1\nFiles mappati che non sono stati trovati (2)"));
    EXPECT_THAT(summary, HasText("non sono stati copiati (1)\n" + path("drawings/blocked.dxf")));
}

TEST_F(MappingWindow, AnIncomingDrawingReplacesItsMappedOneWhenTheOperatorAgrees)
{
    map("A1", "A1.dxf", "M");
    map("A2", "A1.dxf");
    map("B1", "B1.dxf");
    installation.write("drawings/A1.dxf", "old");
    // Exactly as old as the mapping, so it does not count as older and gets the ordinary question
    // about replacing. B1.dxf is one second older, shown as 14:05:08, and gets the warning dialog.
    writeDated("origin/A1.dxf", march, "new");
    writeDated("origin/B1.dxf", march.addSecs(-1));
    open();
    onNextDialog([](QWidget* question) {
        EXPECT_THAT(
            textOf(question, "LabelMessaggio"),
            HasText("B1.dxf del 03/03/2025 14:05:08 è più vecchio di quello acquisito in precedenza"));
        click(question, "ButtonNo");
    });
    // The first Yes starts the acquisition and the second agrees to replace A1.dxf. B1.dxf is
    // declined in its own dialog; it stays in origin, and the run still ends as completed.
    EXPECT_EQ(run("ButtonAcquisisci", {Answer::Yes, Answer::Yes}), "Operazione completata");
    EXPECT_THAT(
        shown[1],
        HasText(
            "File 1 di 2\n\nAttenzione\nIl file A1.dxf è già presente a sistema per l'articolo A1, modello M"));
    EXPECT_EQ(contentOf("drawings/A1.dxf"), "new");
    EXPECT_EQ(contentOf("history/" + scalar("select NOMEVECCHIOFILEINSTORICO from QJ_LOGAGGDXF").text()),
              "old");
    // Both articles mapped to A1.dxf are logged under the one operation.
    EXPECT_THAT(rows("select CODICEARTICOLO, ID_OPERAZIONEFILE from QJ_LOGAGGARTDXF"),
                ElementsAre("A1|1", "A2|1"));
    EXPECT_THAT(filesIn("origin"), ElementsAre("B1.dxf"));

    // Now a day newer than its mapping, B1.dxf is accepted with an ordinary Yes, and the mapping
    // takes over its date.
    writeDated("origin/B1.dxf", march.addDays(1));
    run("ButtonAcquisisci", {Answer::Yes, Answer::Yes});
    EXPECT_EQ(scalar("select DATAORA_FILE from QJ_MAPPA_DXF where ARTICOLO = 'B1'"),
              text::wallClock(march.addDays(1)));
}

TEST_F(MappingWindow, TheOnlyDrawingNeverGoesToHistory)
{
    map("A1", "A1.dxf");
    installation.write("drawings/A1.dxf");
    const QString incoming = installation.write("origin/A1.dxf");
    open();
    // Removes the incoming file while the question is on screen, after it was listed but before it
    // is copied. The archived drawing must then stay where it is.
    user.meanwhile = [&](const ui::Message& message) {
        if (message.text.contains("aggiornamento"))
            TFile::Delete(incoming);
    };
    EXPECT_THAT(run("ButtonAcquisisci", {Answer::Yes, Answer::Yes}),
                HasText("interrotta\rImpossibile copiare"));
    // The same folder in another spelling, which makes the incoming drawing the archived one
    // itself. Moving it to history first would leave nothing to copy.
    setSetting("AcqFileOrd_DirOrigine", path("Drawings"));
    EXPECT_THAT(run("ButtonAcquisisci", {Answer::Yes, Answer::Yes}),
                HasText("interrotta\rImpossibile copiare"));
    EXPECT_THAT(filesIn("drawings"), ElementsAre("A1.dxf"));
    // Neither failed attempt may leave a log row behind.
    EXPECT_THAT(rows("select ID from QJ_LOGAGGDXF"), IsEmpty());
}

TEST_F(MappingWindow, ADrawingThatIsReplacedWithoutAMappingIsKeptToo)
{
    sql("insert into ANAMAG (ID, CODICE) values (1, 'A1')");
    // This file has no row in QJ_MAPPA_DXF, so the acquisition treats A1.dxf as new, and yet there
    // is something to overwrite. B2.dxf meets the same situation in the folder for drawings
    // without orders.
    installation.write("drawings/a1.DXF", "never mapped");
    installation.write("unordered/B2.dxf", "set aside earlier");
    for (const QString name : {"A1.dxf", "B2.dxf"})
        installation.write("origin/" + name, "new");
    open();
    onNextDialog([](QWidget* dialog) {
        scan(dialog, "A1");
        // The second dialog belongs to B2.dxf, which is set aside and not mapped.
        onNextDialog([](QWidget* second) { automatically(second, "ButtonSposta"); });
    });
    EXPECT_EQ(run("ButtonAcquisisci"), "Operazione completata");
    EXPECT_EQ(contentOf("drawings/a1.DXF") + contentOf("unordered/B2.dxf"), "newnew");
    QByteArrayList kept;
    // Names in history begin with generated digits, so the contents are compared instead.
    for (const QString& name : filesIn("history"))
        kept << contentOf("history/" + name);
    EXPECT_THAT(kept, ElementsAre("never mapped", "set aside earlier"));
}

TEST_F(MappingWindow, TheOldDrawingStaysWhenTheNewOneCannotBeRead)
{
    map("A1", "A1.dxf");
    installation.write("drawings/A1.dxf", "old");
    // Needs Linux for /proc. The link appears as an ordinary incoming drawing, and the failure
    // comes from reading it.
    QFile::link("/proc/self/mem", path("origin/A1.dxf")); // a file that not even root can read
    open();
    // The replacement is agreed to, so the old drawing is at risk if it is moved away before the
    // new one has been read.
    EXPECT_THAT(run("ButtonAcquisisci", {Answer::Yes, Answer::Yes}), HasText("Impossibile copiare"));
    EXPECT_EQ(contentOf("drawings/A1.dxf"), "old");
}

TEST_F(MappingWindow, ANewDrawingIsMappedToATypedOrSearchedArticle)
{
    sql("insert into ANAMAG (ID, CODICE, DESCRIZIONE1) values (1, 'A1', 'Borsa');"
        "insert into ANAMAG (ID, CODICE, DESCRIZIONE1) values (2, 'B2', 'Cintura')");
    for (const QString name : {"1.dxf", "2.dxf", "3.dxf", "4.dxf"})
        installation.write("origin/" + name);
    open();
    // The third dialog shows 30 again although -5 was typed in the second. Return is pressed with
    // the focus on Cancel and must cancel, which ends the run and leaves 3.dxf and 4.dxf in
    // origin.
    const auto third = [](QWidget* dialog) {
        EXPECT_EQ(child<QSpinBox>(dialog, "SpinEditGiorniAnalisi")->value(), 30);
        child(dialog, "ButtonCancel")->setFocus();
        press(dialog, Qt::Key_Return);
    };
    const auto second = [&](QWidget* dialog) {
        onNextDialog([](QWidget* search) {
            scan(search, "B2");
            // The scan may already have closed the search; Return is needed just when it is still
            // open.
            if (search->isVisible())
                press(search, Qt::Key_Return);
        });
        click(dialog, "ButtonArticolo");
        EXPECT_EQ(textOf(dialog, "StaticArticolo"), "Cintura");
        type(dialog, "SpinEditGiorniAnalisi", "-5");
        click(dialog, "ButtonYes");
        // Set before this handler ends, so it is ready when the dialog for the next drawing opens.
        onNextDialog(third);
    };
    onNextDialog([&](QWidget* dialog) {
        map("A1", "earlier.dxf"); // by another workstation, while the dialog is open
        // The empty and the unknown article each bring a message and leave the dialog open. The %d
        // has to appear unchanged in the message, not be read as a format.
        for (const char* article : {"", "Z%d", "A1"}) {
            type(dialog, "EditArticolo", article);
            press(dialog, Qt::Key_Return);
        }
        // Waits for the description, which need not be there as soon as Return has been pressed.
        EXPECT_TRUE(eventually([&] { return textOf(dialog, "StaticArticolo") == u"Borsa"; }));
        type(dialog, "EditModello", "M");
        takePicture(dialog, "mapping-new");
        click(dialog, "ButtonYes");
        onNextDialog(second);
    });
    run("ButtonAcquisisci");
    EXPECT_THAT(shown, ElementsAre("Individuati 4 files da acquisire: procedere?", "Inserire un articolo",
                                   "Articolo Z%d non trovato", HasText("denominato earlier.dxf"),
                                   "Operazione interrotta"));
    // The first row is the other workstation's earlier.dxf. It brought a warning but did not
    // prevent the mapping of A1 with model M.
    EXPECT_THAT(mappings().mid(1), ElementsAre("A1|M|null|1.dxf", "B2|null|null|2.dxf"));
    EXPECT_THAT(filesIn("origin"), ElementsAre("3.dxf", "4.dxf"));
}

TEST_F(MappingWindow, ANewDrawingIsMappedToTheRecentOrdersThatFitIt)
{
    add({"1", "AB.12.3"});
    add({"2", "AB.12.3"});
    add({"3", "X", "<MODELLO: AB.12>"});
    // Dated 31 days back, this order is within a span of 31 days and outside one of 30. Its
    // article is already mapped, so including it makes the mapping fail.
    add({.number = "4", .article = "AB.12.4", .date = QDate::currentDate().addDays(-31)});
    map("AB.12.4", "earlier.dxf");
    installation.write("origin/ART-AB-12.dxf");
    open();
    onNextDialog([](QWidget* dialog) {
        // At 31 days the whole proposal is refused because of AB.12.4, and the dialog stays open.
        // At 30 days that order drops out; cancelling maps nothing, and the second attempt goes
        // through.
        type(dialog, "SpinEditGiorniAnalisi", "31");
        automatically(dialog, "ButtonOk");
        type(dialog, "SpinEditGiorniAnalisi", "30");
        automatically(dialog, "ButtonAnnulla");
        automatically(dialog, "ButtonOk");
    });
    run("ButtonAcquisisci");
    EXPECT_THAT(shown.mid(1),
                ElementsAre(HasText("l'articolo \"AB.12.4\" e modello \"\""), "Operazione completata"));
    // Orders 1 and 2 share an article and give one mapping; order 3 fits through its model.
    EXPECT_THAT(mappings().mid(1),
                ElementsAre("AB.12.3|null|null|ART-AB-12.dxf", "X|AB.12|null|ART-AB-12.dxf"));
    // The earlier mapping has ID 1, so the new ones are 2 and 3, each with its own operation.
    EXPECT_THAT(rows("select IDARTICOLODAMAPPA, ID_OPERAZIONEFILE from QJ_LOGAGGARTDXF"),
                ElementsAre("2|1", "3|2"));
    EXPECT_THAT(filesIn("drawings"), ElementsAre("ART-AB-12.dxf"));
}

TEST_F(MappingWindow, ADrawingWithoutOrdersIsSkippedSetAsideOrEndsTheRun)
{
    // The entry below unordered/2.dxf makes that a folder, which later keeps 2.dxf from being set
    // aside.
    for (const char* file : {"origin/1.dxf", "origin/2.dxf", "unordered/2.dxf/in the way", "origin/3.dxf"})
        installation.write(file);
    open();
    const auto third = [](QWidget* dialog) {
        onNextDialog([](QWidget* question) {
            EXPECT_EQ(textOf(question, "LabelText"),
                      "Nessun ordine trovato nell'intervallo temporale indicato");
            // Escape must not close this question: it brings the message that a choice is
            // necessary, and the button then ends the run.
            press(question, Qt::Key_Escape);
            click(question, "ButtonChiudi");
        });
        click(dialog, "ButtonMappaturaAutomatica");
    };
    const auto second = [&](QWidget* dialog) {
        // Setting 2.dxf aside fails and leaves the dialog usable, so the same drawing can be
        // skipped. It stays in origin, and the run goes on to 3.dxf.
        automatically(dialog, "ButtonSposta");
        automatically(dialog, "ButtonSalta");
        onNextDialog(third);
    };
    onNextDialog([&](QWidget* dialog) {
        EXPECT_FALSE(window->close()); // not in the middle of a run
        // The setting is changed while the dialog is open and has to be read again at each
        // attempt. An empty and a missing folder give different messages, and the third attempt
        // succeeds.
        for (const QString& folder : {QString(), path("nowhere")}) {
            setSetting("MappaFileDxfDirArtNoCommesse", folder);
            automatically(dialog, "ButtonSposta");
        }
        setSetting("MappaFileDxfDirArtNoCommesse", path("unordered"));
        automatically(dialog, "ButtonSposta");
        onNextDialog(second);
    });
    run("ButtonAcquisisci");
    EXPECT_THAT(shown.mid(1),
                ElementsAre("Directory articoli senza commesse non configurata",
                            "Directory articoli senza commesse " + path("nowhere") + " non trovata",
                            HasText("Impossibile copiare il file \"2.dxf\""),
                            HasText("necessario effettuare una scelta"), "Operazione interrotta"));
    EXPECT_THAT(filesIn("unordered"), ElementsAre("1.dxf"));
    // 2.dxf was skipped and 3.dxf was reached when the run ended, so both remain; the earlier move
    // of 1.dxf is not undone.
    EXPECT_THAT(filesIn("origin"), ElementsAre("2.dxf", "3.dxf"));
}

} // namespace
} // namespace torvi::test

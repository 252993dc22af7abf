/*
 * Runs the acquisition window against real folders and a test database, then compares the summary,
 * the files and the log table. Each test stores settings, orders and dated files, opens the window
 * and presses its button through run(). Files go from "origin" to "drawings", and a replaced
 * drawing moves to "history". A test that changes a setting after opening calls open() again
 * before it relies on the new value.
 */
#include "CuttingRoom.h"
#include "support/Widgets.h"

namespace torvi::test {
namespace {

class Acquisition : public CuttingRoom {
protected:
    // The ASSERT macro needs a function that returns void. When it fails it leaves open() but not
    // the test that called it.
    void open() { ASSERT_TRUE(window = openEntryPoint("ShowAcqFileArtOrdFormX")); }

    QString run()
    {
        // The answer is queued first because the click does not return until the question box has
        // been answered.
        user.willAnswer(ui::Answer::Yes);
        click(window, "ButtonElabora");
        return textOf(window, "MemoRiepilogo");
    }

    QWidget* window = nullptr;
};

TEST_F(Acquisition, CopiesWhatIsNewOrNewerAndKeepsWhatItReplaces)
{
    setSetting("AcqFileOrd_PrefissiArt", "P1,P2");
    // A1 is ordered twice but counts once, hence 5 articles in the summary. D4 has no file at all
    // and is passed over without an anomaly.
    for (const char* article : {"A1", "A1", "B2", "C3", "D4", "E5"})
        add({"1", article});
    writeDated("origin/A1.dxf", march.addSecs(60), "new");
    writeDated("drawings/A1.dxf", march, "old");
    // B2 is found under the second configured prefix, as P2 + B2, and keeps that file name in the
    // drawings.
    writeDated("origin/P2B2.dxf", march);
    writeDated("origin/C3.dxf", march, "same time");
    // The existing drawing differs in the case of its name and has the same time, so it counts as
    // present and not older, and its content must survive.
    writeDated("drawings/c3.DXF", march, "kept");
    writeDated("origin/E5.dxf", march);
    // A folder that bears the name of the target file makes the copy fail.
    installation.folder("drawings/E5.dxf");
    open();

    EXPECT_EQ(run(), "- File \"A1.dxf\": Aggiornato (da 03/03/2025 14:05:09 a 03/03/2025 14:06:09)\n"
                     "- File \"P2B2.dxf\": Aggiunto\n"
                     "- File \"E5.dxf\": Fallito ribaltamento (copia file origine in destinazione)\n\n"
                     "> Totale articoli elaborati: 5\n> Totale file aggiunti: 1\n"
                     "> Totale file aggiornati: 1\n> Totale anomalie segnalate: 1");
    takePicture(window, "acquisition");
    EXPECT_EQ(user.read().last(), "Elaborazione completata con anomalie segnalate");
    EXPECT_EQ(contentOf("drawings/A1.dxf"), "new");
    // The 1 in the history name is the ID of the log row for this update.
    EXPECT_EQ(contentOf("history/A1_ID1.dxf"), "old");
    EXPECT_EQ(contentOf("drawings/c3.DXF"), "kept");
    // E5 is logged although its copy failed, so the log row is written before the copy.
    EXPECT_THAT(
        rows("select ID, NOMEFILE, TIPOACQUISIZIONE, CODICEARTICOLO from ROBOSTOFILEARTORD order by ID"),
        ElementsAre("1|A1.dxf|AGGIORNAMENTO|A1", "2|P2B2.dxf|INIZIALE|B2", "3|E5.dxf|INIZIALE|E5"));
    // On the second run the copied drawings are no longer older than their origin, so nothing is
    // added or updated.
    EXPECT_THAT(run(), HasText("aggiunti: 0\n> Totale file aggiornati: 0"));
}

TEST_F(Acquisition, TakesOnlyTheOrdersOfItsSettings)
{
    setSetting("AcqFileOrd_LineaOrdCli", "ORDC");
    setSetting("AcqFileOrd_DataInizioOrd", "01/03/2025");
    setSetting("AcqFileOrd_FlagSoloOrdImp", "1");
    open();
    // Order 1 falls on the start date itself and is left out, order 3 has another line, and order
    // 4 has SCARICATO set. The orders are stored after open(), so the window must read them when
    // it runs.
    add({.number = "1", .article = "A", .date = {2025, 3, 1}});
    add({.number = "2", .article = "B", .date = {2025, 3, 2}});
    add({.number = "3", .article = "C", .line = "OTHER"});
    add({"4", "D"});
    sql("update ORDC set SCARICATO = 1 where NDOCUMENTO = '4'");
    for (const QString article : {"A", "B", "C", "D"})
        installation.write("origin/" + article + ".dxf");
    run();
    EXPECT_THAT(filesIn("drawings"), ElementsAre("B.dxf"));
    EXPECT_EQ(user.read().last(), "Elaborazione completata");

    // February has no 31st day. With such a date order 1 is taken too, while the line and
    // SCARICATO still keep C and D out.
    setSetting("AcqFileOrd_DataInizioOrd", "31/02/2025");
    open();
    run();
    EXPECT_THAT(filesIn("drawings"), ElementsAre("A.dxf", "B.dxf"));
}

TEST_F(Acquisition, CopiesNothingThatItCannotLogOrKeep)
{
    add({"1", "A1"});
    add({"2", "B2"});
    writeDated("origin/A1.dxf", march.addDays(1));
    writeDated("drawings/A1.dxf", march, "old");
    // The old drawing cannot be moved over a folder, so the new one must not replace it.
    installation.folder("history/A1_ID1.dxf");
    installation.write("origin/B2.dxf");
    // The constraint makes the log insert fail for B2 alone, and without its log row the file must
    // not be copied.
    sql("alter table ROBOSTOFILEARTORD add check (CODICEARTICOLO <> 'B2')");
    open();
    const QString summary = run();
    EXPECT_THAT(summary,
                HasText("\"A1.dxf\": Fallito ribaltamento (spostamento file obsoleto nello storico)"));
    EXPECT_THAT(summary, HasText("\"B2.dxf\": Fallito ribaltamento (popolamento log, "));
    EXPECT_THAT(filesIn("drawings"), ElementsAre("A1.dxf"));
    EXPECT_EQ(contentOf("drawings/A1.dxf"), "old");
}

TEST_F(Acquisition, IsDisabledByAMissingFolderButNotByAnError)
{
    sql("drop table RIGHEORDC");
    open();
    run();
    EXPECT_THAT(user.read().last(), HasText("RIGHEORDC"));
    EXPECT_TRUE(child(window, "ButtonElabora")->isEnabled());

    setSetting("AcqFileOrd_DirStorico", "");
    open();
    EXPECT_EQ(window->objectName(), "AcqFileArtOrdForm");
    EXPECT_EQ(window->windowTitle(),
              "Acquisizione file articoli ordini - Utente: Mario - Ditta: Pelletteria Esempio");
    EXPECT_EQ(textOf(window, "MemoRiepilogo"), "- Directory storico: Configurazione mancante");
    EXPECT_FALSE(child(window, "ButtonElabora")->isEnabled());
}

TEST_F(Acquisition, AsksOverItsWindowWhicheverWindowTheSystemHasActive)
{
    open();
    QWidget elsewhere;
    activate(&elsewhere);
    QWidget* owner = nullptr;
    // The owner is captured while the box is open; once click() returns the box is gone.
    user.meanwhile = [&](const ui::Message&) { owner = ui::boxOwner(); };
    user.willAnswer(ui::Answer::No);
    click(window, "ButtonElabora");
    EXPECT_THAT(user.read(), ElementsAre("Avviare l'elaborazione?"));
    EXPECT_EQ(owner, window);
}

} // namespace
} // namespace torvi::test

/*
 * Runs the window that writes a file name into INFO3 of each order, with the name taken from a
 * matching folder under the base directory. The fixture stores four orders on consecutive days and
 * opens the window. The tests then set a filter, ask for a preview and consolidate, comparing
 * messages, grid and table.
 */
#include "support/CompanyTest.h"
#include "support/Widgets.h"

#include <QTableView>

namespace torvi::test {
namespace {

class ConsolidationWindow : public CompanyTest {
protected:
    ConsolidationWindow()
    {
        // The apostrophe in the line's name would break a query that pasted the name in unescaped.
        sql("insert into LINEE (NOME, TIPO) values ('L''OC', 'ORDC')");
        for (int id = 1; id <= 4; ++id) {
            sql("insert into ORDC (ID, LINEA, NDOCUMENTO, DATADOCUMENTO) values (:id, 'L''OC', :id, :day);"
                "insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO) values (:id, 1, 'AB.12')",
                {{"id", id}, {"day", QDate(2024, 2, id)}});
        }
        setSetting("ConvDxf_DirFileLavoro", installation.folder("work"));
        setSetting("ConvDxf_DirFileLavoroBase", installation.folder("base"));
        // Article AB.12 has to match this folder, so a successful consolidation stores ART-AB-12.
        installation.folder("base/ART-AB-12");
        window = openEntryPoint("ShowConsolidaNomiFileQJFormX");
    }

    void chooseLine()
    {
        click(window, "ButtonLinea");
        press(window, Qt::Key_Down);
    }

    QWidget* window;
};

TEST_F(ConsolidationWindow, ALockedOrderIsAnAnomalyAndTheOthersGetTheirName)
{
    chooseLine();
    // This is 3 February 2024. The end date is inclusive, so orders 1 to 3 remain.
    type(window, "EditDataFine", "030224");
    click(window, "ButtonAnteprima");
    EXPECT_EQ(textOf(window, "StatusBar"), "Totale record: 3");
    auto* grid = child<QTableView>(window, "QZVGrid");
    grid->setFocus();
    // Moves to the last of the three rows, index 2, which must still be current after the grid has
    // been refreshed.
    press(window, Qt::Key_PageDown);

    // Order 2 is locked by another transaction while the window saves: 3 orders are processed, 2
    // get their value and 1 is an anomaly.
    const auto lock = lockWith("update ORDC set ID = ID where ID = 2");
    user.willAnswer(ui::Answer::Yes);
    click(window, "ButtonConsolida");
    takePicture(window, "consolidation");

    EXPECT_THAT(user.read(), ElementsAre("Avviare l'elaborazione?", "Elaborazione completata"));
    EXPECT_THAT(rows("select INFO3 from ORDC order by ID"),
                ElementsAre("ART-AB-12", "null", "ART-AB-12", "null"));
    const QString summary = textOf(window, "MemoRiepilogo");
    EXPECT_TRUE(summary.startsWith("Ordine n. 2 del 02/02/2024: Errore durante il salvataggio")) << summary;
    EXPECT_TRUE(summary.endsWith("\n\n> Elaborati 3 record\n> Assegnati 2 valori\n> Trovate 1 anomalie"))
        << summary;
    EXPECT_THAT(rowsOf(grid->model()).first(), HasText("ART-AB-12"));
    EXPECT_EQ(grid->currentIndex().row(), 2);

    window->resize(1000, 500);
    click(window, "ButtonChiudi");
    window = openEntryPoint("ShowConsolidaNomiFileQJFormX");
    // All four orders are listed, so the end date was not carried over, while the width was.
    EXPECT_EQ(textOf(window, "StatusBar"), "Totale record: 4");
    EXPECT_EQ(window->width(), 1000);
}

TEST_F(ConsolidationWindow, RefusesAFaultyFilterAndWritesNothingOnNo)
{
    // No line is chosen yet, so the preview complains about that and the consolidation finds no
    // order to work on.
    click(window, "ButtonAnteprima");
    click(window, "ButtonConsolida");
    chooseLine();
    // An impossible start date, an impossible end date, and a start that lies after the end: one
    // message for each pair.
    for (auto [first, last] : {std::pair{"310224", ""}, {"", "310224"}, {"020224", "010224"}}) {
        type(window, "EditDataInizio", first);
        type(window, "EditDataFine", last);
        click(window, "ButtonAnteprima");
    }
    // The start date stays at 2 February, which makes the filter valid, and so the question is
    // reached and can be refused.
    type(window, "EditDataFine", "");
    user.willAnswer(ui::Answer::No);
    click(window, "ButtonConsolida");
    click(window, "ButtonConsolidaHelp");
    EXPECT_THAT(user.read(),
                ElementsAre("E' obbligatorio specificare una linea",
                            "Elaborazione non consentita\r\nNessun ordine da elaborare",
                            "Data inizio non valida", "Data fine non valida", "Range date non valido",
                            "Avviare l'elaborazione?", HasText(installation.path("base"))));
    // count(INFO3) skips nulls, so 0 means that no order was given a name.
    EXPECT_EQ(scalar("select count(INFO3) from ORDC"), 0);
}

} // namespace
} // namespace torvi::test

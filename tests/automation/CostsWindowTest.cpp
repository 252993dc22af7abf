/*
 * Drives the cost window as an operator would: types an hourly rate, presses the update button,
 * and compares the database, the grid, the summary and the messages. The sample company has two
 * cost rows, one with scans and one without. A run fills in only the rows that are still open, so
 * a second run at another rate must change nothing, and a row whose run fails must stay open.
 */
#include "support/CompanyTest.h"
#include "support/Widgets.h"

#include <QTableView>

namespace torvi::test {
namespace {

class CostsWindow : public SampleCompanyTest {
protected:
    QStringList results()
    {
        return rows(
            "select COMMESSE_ARTICOLO, TOTALE_PAIA_CENTRO_DI_COSTO, TEMPO_COMMESSE_DA_PONDRIX, TEMPO_A_PAIO_CENTRO_DI_COSTO, "
            "TEMPO_A_PAIO_PONDRIX, COSTO_A_PAIO_OEE, COSTO_A_PAIO_PONDRIX from OEE_CENTRI_COSTO order by ID");
    }

    // Opened while the fixture is built, so before the test's own SQL: what a test inserts or
    // alters must be picked up by the update button.
    QWidget* window = openEntryPoint("CostiCommesseFormX");
};

TEST_F(CostsWindow, MatchesAHandCalculationAndConsolidatesEachRowOnce)
{
    // This scan runs over midnight and belongs to neither day, so its 1200 seconds must not appear
    // in the 1500 expected below.
    sql("insert into PONDRIXTIME values ('%STORICO090', '2019-03-05 23:50', '2019-03-06 00:10', 1200)");
    type(window, "EditCostoOrario", "28,80");
    click(window, "ButtonAggiorna");
    takePicture(window, "costs");

    // Two scans of 10 + 14 pairs: 1800 s and 1500 s over 48 pairs, at 0.008 a second.
    const auto expected = ElementsAre("%STORICO090|48|1500|37,5|31,25|0,3|0,25", "|0|0|null|null|null|null");
    EXPECT_THAT(results(), expected);
    EXPECT_THAT(rowsOf(child<QTableView>(window, "GridDati")->model()).first(), HasText("31,25"));

    // At 50 an hour the costs would be about 0.52 and 0.43. They stay at 0.3 and 0.25 because both
    // rows are already consolidated, though the summary still gains a line.
    type(window, "EditCostoOrario", "50");
    click(window, "ButtonAggiorna");
    EXPECT_THAT(results(), expected);
    EXPECT_EQ(textOf(window, "MemoRiepilogo"), "Elaborazione completata\nElaborazione completata");
    click(window, "ButtonChiudi");
    EXPECT_EQ(textOf(openEntryPoint("CostiCommesseFormX"), "EditCostoOrario"), "50");
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(CostsWindow, ShowsItsColumnsUnderTitlesAndItsNumbersAsAnOperatorReadsThem)
{
    click(window, "ButtonAggiorna"); // at 25,50 an hour
    auto* view = child<QTableView>(window, "GridDati");
    const QAbstractItemModel* grid = view->model();
    // The cost columns are the last ones and may lie outside the view, so it is scrolled before
    // the picture is taken.
    view->scrollTo(grid->index(0, grid->columnCount() - 1));
    takePicture(window, "costs-titles");
    EXPECT_EQ(headingsOf(grid),
              "ID|Inizio|Articolo|Commesse|Paia|Secondi scansioni|Secondi centro di costo|"
              "Secondi a paio centro di costo|Secondi a paio scansioni|Costo a paio centro di costo|"
              "Costo a paio scansioni");
    // 37.5 seconds at 25.5 an hour cost 0.265625, shown as 0,27. Only the grid rounds: the check
    // below wants the full quotient in the database.
    EXPECT_EQ(rowsOf(grid).first(),
              "1|05/03/2019 08:00:00|ART-BA090|%STORICO090|48|1500|1800|37,5|31,25|0,27|0,22");
    EXPECT_EQ(scalar("select COSTO_A_PAIO_PONDRIX from OEE_CENTRI_COSTO where ID = 1").number(),
              1500 / 48.0 * 25.5 / 3600);

    // The titles are the installation's look, which an operator may make his own.
    click(window, "ButtonChiudi");
    sql("update STOASP1 set NOMECOLONNA = 'Euro a paio' where CODICEUTENTE = 1 and NOMECAMPO = 'COSTO_A_PAIO_OEE'");
    EXPECT_THAT(headingsOf(child<QTableView>(openEntryPoint("CostiCommesseFormX"), "GridDati")->model()),
                HasText("|Secondi a paio scansioni|Euro a paio|Costo a paio scansioni"));
    EXPECT_EQ(
        scalar("select NOMECOLONNA from STOASP1 where CODICEUTENTE = 0 and NOMECAMPO = 'COSTO_A_PAIO_OEE'"),
        "Costo a paio centro di costo");
}

TEST_F(CostsWindow, AFailureLeavesItsRowForTheNextRun)
{
    for (const char* cost : {"", "25.50"}) {
        type(window, "EditCostoOrario", cost);
        click(window, "ButtonAggiorna");
    }
    EXPECT_THAT(user.read(), ElementsAre("Impostare costo orario", HasText("non è un costo orario valido")));

    // The second update of the first row overflows.
    sql("update OEE_CENTRI_COSTO set TOTALE_TEMPI_CENTRO_DI_COSTO = 1e308 where ID = 1");
    // 1e308 seconds over 48 pairs still fit in a double, but that quotient times 1000000 / 3600
    // does not.
    type(window, "EditCostoOrario", "1000000");
    click(window, "ButtonAggiorna");
    EXPECT_THAT(user.read(), ElementsAre(HasText("overflow")));

    // Without a day no scan could match, and the row would pass for consolidated.
    sql("update OEE_CENTRI_COSTO set TOTALE_TEMPI_CENTRO_DI_COSTO = 1, DATA_ORA_INIZIO = null");
    click(window, "ButtonAggiorna");
    EXPECT_EQ(textOf(window, "MemoRiepilogo"), "");
    click(window, "ButtonChiudi");
    EXPECT_THAT(user.read(), ElementsAre(HasText("non ha una data di inizio")));
    // Counts only the lists that are not null, so zero means that both failures left the rows
    // open.
    EXPECT_EQ(scalar("select count(COMMESSE_ARTICOLO) from OEE_CENTRI_COSTO"), 0);
}

} // namespace
} // namespace torvi::test

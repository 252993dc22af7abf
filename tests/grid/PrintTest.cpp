/*
 * Prints a grid to PDF through its options dialog and reads the pages back as text, after a first
 * test that checks the column widths by calculation alone. The look, sort and search in force on
 * the grid have to reach the paper, and special characters in headings, titles and queries have to
 * survive the trip. The print() helper also checks that every run, even a failed one, leaves no
 * temporary project in the Report directory.
 */
#include "GridTest.h"
#include "grid/print/PrintProject.h"
#include "platform/files/Files.h"
#include "support/Printouts.h"

#include <QAction>
#include <QHeaderView>
#include <QRegularExpression>

namespace torvi::test {
namespace {

TEST(GridPrintWidths, StopAtTheEdgeOfThePage)
{
    // Widths convert at 96 pixels to the inch, so 189 pixels are 50 mm. The columns share 195 mm
    // upright and 282 mm in landscape. The first case places 50 and 100, then forces the third
    // column, 150 wide, into the remaining 45 and has no room for the fourth. Unforced, the third
    // is dropped too.
    const struct {
        QList<int> pixels;
        bool landscape, forced;
        QList<int> millimetres;
    } cases[] = {{{189, 378, 567, 50}, false, true, {50, 100, 45}},
                 {{189, 378, 567, 50}, false, false, {50, 100}},
                 {{189, 378, 567}, true, true, {50, 100, 132}},
                 {{189, 100}, false, true, {50, 145}},
                 {{900}, false, false, {}}};
    for (const auto& [pixels, landscape, forced, millimetres] : cases) {
        // The hidden column comes first to show that it takes no room and yields no width.
        grid::Look look = {{.width = 100, .visible = false}};
        for (const int width : pixels)
            look.push_back({.width = width});
        QList<int> fitted;
        for (const auto& column :
             grid::fitColumns(look, {.landscape = landscape, .forcesLastColumn = forced}))
            fitted << column.millimetres;
        EXPECT_EQ(fitted, millimetres);
    }
}

class GridPrint : public GridTest {
protected:
    void print(std::function<void(QWidget*)> steps)
    {
        onNextDialog([steps](QWidget* options) {
            steps(options);
            click(options, "ButtonChiudi");
        });
        choose("Stampa");
        EXPECT_THAT(TDirectory::GetFiles(installation.path("Report"), "StQZVGrid*"), IsEmpty());
    }

    const QString pdf = installation.path("grid-print.pdf");
};

TEST_F(GridPrint, GivesEveryRowOnceUnderTheHeadingsOfEachPage)
{
    constexpr int hides = 150;
    // The 150 in the statement has to match hides, from which the rows are counted down.
    sql("delete from PELLI; insert into PELLI with recursive N (I) as (select 1 from RDB$DATABASE union all "
        "select I + 1 from N where I < 150) select I, 'Pelle-' || I || ' più', I * 0.25, current_date, 'nota' from N");
    open();
    grid->horizontalHeader()->moveSection(1, 0);
    doubleClickTitle("ID");
    // The second double click turns the sort downwards, so the pages run from 150 to 1.
    doubleClickTitle("ID");
    sql(R"(update STOASP1 set NOMECOLONNA = 'Piedi "q"' where NOMECAMPO = 'PIEDI';
           update STOASP1 set VISIBILE = 0 where NOMECAMPO = 'NOTE')");
    // The look was changed in the database behind the grid's back, so it has to be loaded again
    // before printing.
    grid->CaricaAspettoGriglia();

    print([&](QWidget* options) {
        EXPECT_EQ(options->windowTitle(), "Stampa PELLI");
        type(options, "EditIntestazione1", "Pelli \"+ID+\" & <altro>");
        type(options, "EditIntestazione2", "Seconda riga");
        click(options, "CheckNumeraPagine");
        takePicture(options, "grid-print-options");
        saveNextPreview(user, pdf);
        click(options, "ButtonAnteprima");
    });

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 4);
    int next = hides;
    for (int number = 1; const QString& page : pages) {
        EXPECT_THAT(page.simplified(),
                    HasText("Pelli \"+ID+\" & <altro> Seconda riga NOME ID Piedi \"q\" ARRIVO Pelle-"));
        EXPECT_THAT(page, HasText(QString("Pag. %1 di 4").arg(number++)));
        EXPECT_FALSE(page.contains("nota"));
        // The back-reference requires the ID printed beside a name to be the number within it.
        // Since next falls by one at each match, a row that is lost, repeated or out of order
        // fails, and 0 at the end means that all were seen.
        for (const auto& row : QRegularExpression(R"(Pelle-(\d+) più +\1 )").globalMatch(page))
            EXPECT_EQ(row.captured(1).toInt(), next--);
    }
    EXPECT_EQ(next, 0);
}

TEST_F(GridPrint, FollowsTheSearchInForceAndCanBeEdited)
{
    // The condition excludes no row; its text looks like a closing tag and must pass through the
    // project as plain data.
    open("SELECT * FROM PELLI WHERE NOME <> '</SQLStampa>&è'");
    searchIn("ARRIVO", [](QWidget* dialog) {
        type(dialog, "EditData1", "020324");
        type(dialog, "EditData2", "100324");
        press(dialog, Qt::Key_Return);
    });
    print([&](QWidget* options) {
        click(options, "RadioOrientamentoPagina_1");
        // The editor opens from within the options dialog, so its handler is registered there,
        // before the action is triggered.
        onNextDialog([&](QWidget* editor) {
            EXPECT_THAT(textOf(editor, "MemoProgetto"), HasText(" xSize=296900\n"));
            takePicture(editor, "project-editor");
            saveNextPreview(user, installation.path("grid-landscape.pdf"));
            click(editor, "ButtonAnteprima");
            click(editor, "ButtonAnnulla");
        });
        options->actions().first()->trigger();
    });
    EXPECT_EQ(pdfPages("grid-landscape.pdf").join("").simplified(),
              "ID NOME PIEDI ARRIVO NOTE 3 Agnello 7,25 10/03/2024 17:30:00");
}

TEST_F(GridPrint, CutsOrWrapsATextTooLongForItsColumnAsAsked)
{
    sql("update PELLI set NOME = 'nome che va a capo' where ID = 1");
    open("SELECT ID, NOME, PIEDI FROM PELLI WHERE ID = 1");
    grid->setColumnWidth(columnOf("NOME"), 60); // as shown, not as stored
    for (const bool cuts : {true, false}) {
        print([&](QWidget* options) {
            // The box is ticked in the first pass and left alone in the second, which relies on
            // the options opening with it unticked.
            if (cuts)
                click(options, "CheckTroncaTesti");
            saveNextPreview(user, pdf);
            click(options, "ButtonAnteprima");
        });
        const QString page = pdfPages(pdf).join("").simplified();
        EXPECT_EQ(page.contains(u'…'), cuts) << page;
        EXPECT_EQ(page.contains("capo"), !cuts) << page;
    }
}

TEST_F(GridPrint, TellsOfAFailureButNotOfAMissingLibrary)
{
    const auto preview = [](QWidget* options) { click(options, "ButtonAnteprima"); };
    open();
    query->sql << "non è SQL";
    print(preview);
    TFile::Delete(installation.path("libKoVu.so"));
    print(preview);
    grid->DirectoryBin = installation.path("manca");
    print(preview);
    // Three previews bring two messages: the one run after libKoVu.so is deleted stays silent.
    EXPECT_THAT(user.read(),
                ElementsAre(HasText("Errore nell'accesso alla DLL KoVu:\r\n"), HasText("StQZVGrid_")));
}

} // namespace
} // namespace torvi::test

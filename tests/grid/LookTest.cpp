/*
 * Works a grid by its titles, keys, menu and dialogs, then opens it again and checks what comes
 * back. In most tests open() or show() puts rows in the grid, some steps change its look, and a
 * later opening has to find that look in the database. Results are read from the widget and from
 * STOASP1, whose rows each name a user and a field. A dialog's handler has to be given to
 * onNextDialog before the step that opens the dialog.
 */
#include "GridTest.h"

#include "platform/tables/TableFile.h"
#include "platform/text/Format.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

namespace torvi::test {
namespace {

class GridLook : public GridTest {
protected:
    void customise(std::function<void(QWidget*)> steps)
    {
        onNextDialog([steps](QWidget* dialog) {
            steps(dialog);
            click(dialog, "ButtonChiudi");
        });
        choose("Personalizza Griglia");
    }

    /// Types a new title for the first column listed in the customising dialog.
    void retitleFirstColumn(const QString& title)
    {
        // Row 0 is the first column listed and cell 1 holds its title. F2 opens an editor that
        // takes the focus, so the keys go to focusWidget(). Nothing here ends the edit: the click
        // on ButtonChiudi in customise has to keep the text.
        customise([title](QWidget* dialog) {
            auto* columns = child<QTableWidget>(dialog, "DBGrid1");
            columns->setCurrentCell(0, 1);
            columns->setFocus();
            press(dialog, Qt::Key_F2);
            QTest::keyClicks(dialog->focusWidget(), title);
        });
    }

    static void copyFromFirstUser(QWidget* dialog)
    {
        onNextDialog([](QWidget* chooser) {
            press(chooser, Qt::Key_Down);
            takePicture(chooser, "grid-chooser");
            click(chooser, "ButtonConferma");
        });
        click(dialog, "ButtonAcqAspettoDa");
    }

    // Gives "field|code" for each sorted column. A single sort is stored as 1 upwards or 2
    // downwards; with several columns the first has 10 and the second 20, with a minus when
    // downwards, as in PIEDI|-10.
    QStringList storedSort()
    {
        return rows("select NOMECAMPO, ORDINAMENTO from STOASP1 where ORDINAMENTO is not null order by 1");
    }
};

TEST_F(GridLook, ComesBackAsTheUserLeftIt)
{
    open();
    grid->horizontalHeader()->moveSection(2, 0);
    grid->setColumnWidth(columnOf("NOME"), 75);
    grid->setColumnWidth(columnOf("ARRIVO"), 133);
    clickCell("NOME");
    // F9 halves the current column, here NOME: 75 becomes 37, the fraction dropped.
    press(grid.get(), Qt::Key_F9);
    customise([](QWidget* dialog) {
        auto* columns = child<QTableWidget>(dialog, "DBGrid1");
        // PIEDI was moved to the front, so row 3 is ARRIVO; the space bar hides it.
        columns->setCurrentCell(3, 3);
        press(dialog, Qt::Key_Space);
        columns->setCurrentCell(0, 1);
        onNextDialog([](QWidget* picker) {
            static_cast<QColorDialog*>(picker)->setCurrentColor(QColor(0x10, 0xc0, 0xf0));
            press(picker, Qt::Key_Return);
        });
        click(dialog, "SpeedButton1");
        takePicture(dialog, "grid-customise");
        activate(dialog);
        columns->setFocus();
        press(dialog, Qt::Key_F2);
        QTest::keyClicks(dialog->focusWidget(), "Superficie");
    });
    EXPECT_THAT(titles(), ElementsAre("Superficie", "ID", "NOME", "NOTE"));

    open();
    takePicture(grid.get(), "grid-look");
    EXPECT_THAT(titles(), ElementsAre("Superficie", "ID", "NOME", "NOTE"));
    EXPECT_EQ(grid->columnWidth(columnOf("NOME")), 37);
    EXPECT_EQ(grid->model()->index(0, columnOf("PIEDI")).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0x10, 0xc0, 0xf0));
    // Colours are stored with blue in the high byte and red in the low one: red 10, green c0, blue
    // f0 becomes f0c010.
    EXPECT_EQ(scalar("select COLORECOLONNA from STOASP1 where POSIZIONE = 0"), 0xf0c010);
    customise([](QWidget* dialog) {
        child<QTableWidget>(dialog, "DBGrid1")->setCurrentCell(0, 1);
        click(dialog, "ButtonColoreDefault");
    });
    EXPECT_FALSE(grid->model()->index(0, columnOf("PIEDI")).data(Qt::BackgroundRole).isValid());

    // Fields known to the stored look keep their order, title and hidden state whatever the
    // query's order; NUOVO, unknown to it, goes last.
    open("SELECT NOTE, 1 AS NUOVO, ARRIVO, NOME, PIEDI FROM PELLI");
    EXPECT_THAT(titles(), ElementsAre("Superficie", "NOME", "NOTE", "NUOVO"));
    open("SELECT * FROM PELLI", 2);
    EXPECT_THAT(titles(), ElementsAre("ID", "NOME", "PIEDI", "ARRIVO", "NOTE"));
    // ARRIVO is at 2 rather than 3 because the query without ID was the last one stored for user
    // 1: PIEDI 0, NOME 1, ARRIVO 2. Its width outlives being hidden.
    EXPECT_THAT(
        rows("select POSIZIONE, LARGHEZZA, VISIBILE, ORIGINE from STOASP1 where NOMECAMPO = 'ARRIVO'"),
        ElementsAre("2|133|0|PELLI.ARRIVO"));
}

TEST_F(GridLook, ATableAndRowsInMemoryWearTheirLookAgain)
{
    sql("create index PELLI_ARRIVO on PELLI (ARRIVO)");
    db::TableDataset table(transaction, "PELLI");
    db::MemoryDataset hides({{"ID", db::FieldType::AutoIncrement}, {"NOME"}});
    for (const char* name : {"vitello", "Capra", "agnello"})
        hides.appendRow({{"NOME", name}});
    // Names sort without regard to case: agnello, Capra, vitello gives 3 2 1, where byte order
    // would put Capra first and give 2 3 1.
    const struct {
        db::Dataset* source;
        const char *sortedOn, *sorted;
    } cases[] = {{&table, "ARRIVO", "2 1 3 4"}, {&hides, "NOME", "3 2 1"}};
    for (const auto& [source, sortedOn, sorted] : cases) {
        sql("delete from STOASP1");
        show(*source);
        grid->setColumnWidth(columnOf("NOME"), 120);
        clickCell("NOME");
        press(grid.get(), Qt::Key_F9);
        doubleClickTitle(sortedOn);
        retitleFirstColumn("Numero");

        if (source == &table)
            table.close();
        show(*source);
        EXPECT_EQ(ids(), sorted);
        EXPECT_EQ(titles().first(), "Numero");
        EXPECT_EQ(grid->columnWidth(columnOf("NOME")), 60);
        EXPECT_EQ(titleColour(sortedOn), QColor(Qt::red));
        // Yellow marks an indexed field that is not sorted on; rows in memory have no indexes, so
        // their ID stays uncoloured.
        EXPECT_EQ(titleColour("ID"), source == &table ? QColor(Qt::yellow) : QColor());
        EXPECT_THAT(user.read(), IsEmpty());
    }
}

TEST_F(GridLook, ADatasetOfAnotherKindIsShownPlainAndNoneKeepsTheSource)
{
    open();
    doubleClickTitle("ARRIVO");
    // Clearing the source leaves the grid following the query, with its sort, through a close and
    // a new opening.
    grid->setSorgenteDati(nullptr);
    query->close();
    query->open();
    EXPECT_EQ(ids(), "2 1 3 4");
    EXPECT_EQ(titleColour("ARRIVO"), QColor(Qt::red));

    db::TableFile file(installation.path(), "PELLI.DB");
    file.createTable({{"ID", db::FieldType::Integer}, {"ARRIVO", db::FieldType::Integer}});
    file.open();
    // ARRIVO runs against ID, 2 then 1, so a sort carried over from the query would show 2 1
    // instead of 1 2.
    for (int id : {1, 2})
        file.appendRow({{"ID", id}, {"ARRIVO", 3 - id}});
    file.close();
    sql("insert into SETGRID (CODICEUTENTE, CODICEPROGETTO, COLORERECORDSELEZ) values (1, 533, 255)");
    show(file);
    EXPECT_EQ(grid->ColoreRecordSelezionato(), 255);
    EXPECT_EQ(ids(), "1 2");
    EXPECT_EQ(titleColour("ARRIVO"), QColor());
    EXPECT_FALSE(item("Personalizza Griglia")->isEnabled());
}

TEST_F(GridLook, ColoursAreBlueGreenRedOrTheSystemsOwn)
{
    // As 32-bit values these are 0xFF000001, 0xFF000005 and 0xFF00000F: the filled top byte marks
    // a system colour and the rest is its index. A plain colour leaves the top byte zero.
    constexpr int desktop = -16777215, window = -16777211, buttonFace = -16777201;
    sql(text::format("insert into SETGRID (CODICEUTENTE, CODICEPROGETTO, COLORERECORDSELEZ, COLORECAMPIINDIC,"
                     " COLORECAMPOORD) values (1, 533, %d, %d, %d)",
                     buttonFace, window, 0x0080ff));
    open();
    doubleClickTitle("ARRIVO");
    // The double click has already stored the rows changed here. The case has no else, so the
    // other fields get null, which means no colour of their own, as checked for ID.
    sql(text::format(
        "update STOASP1 set COLORECOLONNA = case NOMECAMPO when 'NOME' then %d when 'PIEDI' then "
        "%d end",
        window, 0x00ff00));
    open();
    grid->CampiIndicizzati = "ID";
    grid->CaricaAspettoGriglia();
    EXPECT_EQ(grid->ColoreRecordSelezionato(), buttonFace);
    const auto cellColour = [&](const char* field) {
        return grid->model()->index(0, columnOf(field)).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(cellColour("NOME"), grid->palette().color(QPalette::Base));
    EXPECT_EQ(cellColour("PIEDI"), QColor(Qt::green));
    EXPECT_FALSE(grid->model()->index(0, columnOf("ID")).data(Qt::BackgroundRole).isValid());
    // 0x0080ff read from the low byte up is red 255, green 128, blue 0.
    EXPECT_EQ(titleColour("ARRIVO"), QColor(255, 128, 0));
    EXPECT_EQ(titleColour("ID"), grid->palette().color(QPalette::Base));

    open("SELECT * FROM PELLI", 2);
    EXPECT_EQ(grid->ColoreRecordSelezionato(), desktop);
}

TEST_F(GridLook, AnUnchangedLookIsNotWrittenAgain)
{
    open();
    open();
    // An update that changes nothing still locks the rows, so a write at close() would run into it
    // and throw. The lock has to stay in scope until then.
    const auto lock = lockWith("update STOASP1 set VISIBILE = VISIBILE");
    EXPECT_NO_THROW(query->close());
}

TEST_F(GridLook, TitlesSortOnOneColumnOrOnSeveral)
{
    open();
    EXPECT_EQ(ids(), "1 2 3 4");
    doubleClickTitle("ARRIVO");
    EXPECT_EQ(ids(), "2 1 3 4");
    doubleClickTitle("ARRIVO");
    EXPECT_EQ(ids(), "4 3 1 2");
    EXPECT_THAT(storedSort(), ElementsAre("ARRIVO|2"));

    doubleClickTitle("PIEDI");
    // With Ctrl held, NOME joins the sort in second place, and PIEDI, already in it, turns
    // downwards but stays first. Rows 1 and 4 have equal PIEDI, so NOME decides between them: 2 4
    // 1 3.
    doubleClickTitle("NOME", Qt::ControlModifier);
    doubleClickTitle("PIEDI", Qt::ControlModifier);
    EXPECT_THAT(storedSort(), ElementsAre("NOME|20", "PIEDI|-10"));
    open();
    EXPECT_EQ(ids(), "2 4 1 3");
    EXPECT_EQ(titleColour("PIEDI"), QColor(Qt::red));
    EXPECT_EQ(titleColour("NOME"), QColor(243, 180, 180));
    takePicture(grid.get(), "grid");

    open("SELECT ID, NOME, -ID AS MENO FROM PELLI");
    EXPECT_EQ(ids(), "3 4 2 1");
    // MENO is computed, yet can be sorted on: from -4 up to -1 the rows are 4 3 2 1.
    doubleClickTitle("MENO");
    EXPECT_EQ(ids(), "4 3 2 1");

    int plainClicks = 0;
    QObject::connect(grid.get(), &QTableView::doubleClicked, [&] { ++plainClicks; });
    grid->AbilitaOrdinamentoTitoli = false;
    doubleClickTitle("ID");
    EXPECT_EQ(plainClicks, 1);
    EXPECT_THAT(storedSort(), ElementsAre("MENO|1"));
}

TEST_F(GridLook, WithoutASortOpensInTheOrderOfTheWholePrimaryKey)
{
    // The key names LOTTO before ID. Lot 1 holds 2 and 3, lot 2 holds 1 and 4, hence 2 3 1 4; ID
    // alone would give 1 2 3 4.
    sql(R"(create table TAGLI (ID integer not null, LOTTO integer not null, primary key (LOTTO, ID));
           insert into TAGLI values (4, 2);
           insert into TAGLI values (1, 2);
           insert into TAGLI values (3, 1);
           insert into TAGLI values (2, 1))");
    open("SELECT * FROM TAGLI", 1, "TAGLI");
    EXPECT_EQ(ids(), "2 3 1 4");
    EXPECT_EQ(query->sql.last(), R"(ORDER BY "TAGLI"."LOTTO", "TAGLI"."ID")");
}

TEST_F(GridLook, IsCopiedFromAnotherUserAndReset)
{
    open();
    doubleClickTitle("PIEDI");
    doubleClickTitle("NOME", Qt::ControlModifier);
    sql("update STOASP1 set NOMECOLONNA = 'Pelle' where NOMECAMPO = 'NOME'");
    open("SELECT * FROM PELLI", 2);
    customise(copyFromFirstUser);
    EXPECT_EQ(titles()[1], "Pelle");
    EXPECT_EQ(ids(), "3 4 1 2");

    sql("insert into STOPOS1 (CODICEPROGETTO, CODICESITUAZIONE, CODICEUTENTE) values (533, 2, 2)");
    // The refusal has to come first: BitBtn1 carries out the reset, after which no title Pelle
    // would be left to keep.
    for (auto [button, title] : {std::pair{"BitBtn2", "Pelle"}, {"BitBtn1", "NOME"}}) {
        customise([button](QWidget* dialog) {
            onNextDialog([button](QWidget* warning) {
                takePicture(warning, "grid-reset");
                click(warning, button);
            });
            click(dialog, "ButtonAspettoBase");
        });
        EXPECT_EQ(titles()[1], title);
    }
    EXPECT_EQ(ids(), "1 2 3 4");
    EXPECT_THAT(rows("select 1 from STOPOS1"), IsEmpty());
    EXPECT_THAT(rows("select CODICEUTENTE from STOASP1 where NOMECOLONNA = 'Pelle'"), ElementsAre("1"));
}

TEST_F(GridLook, AUserWithoutALookWearsTheInstallationsUntilHeChangesIt)
{
    // User 0 stands for the installation. The row covers NOME alone, so the other fields follow in
    // query order, and its width of 0 leaves the grid to choose one that holds the title.
    sql("insert into STOASP1 (CODICEPROGETTO, CODICESITUAZIONE, CODICEUTENTE, POSIZIONE, NOMECAMPO, NOMECOLONNA, "
        "LARGHEZZA, VISIBILE, COLORECOLONNA) values (533, 2, 0, 0, 'NOME', 'Pelle', 0, 1, 0)");
    open();
    EXPECT_THAT(titles(), ElementsAre("Pelle", "ID", "PIEDI", "ARRIVO", "NOTE"));
    EXPECT_GT(grid->columnWidth(columnOf("NOME")), grid->fontMetrics().horizontalAdvance("Pelle"));

    retitleFirstColumn("Pellame");
    open();
    EXPECT_EQ(titles().first(), "Pellame");
    EXPECT_THAT(rows("select CODICEUTENTE, NOMECOLONNA from STOASP1 where NOMECAMPO = 'NOME' order by 1"),
                ElementsAre("0|Pelle", "1|Pellame"));
}

TEST_F(GridLook, ACopyThatFailsLeavesTheLook)
{
    open();
    open("SELECT NOME, ID FROM PELLI", 2);
    customise([&](QWidget* dialog) {
        // Confirming without a user is refused and leaves the chooser open, so it still has to be
        // cancelled.
        onNextDialog([](QWidget* chooser) {
            click(chooser, "ButtonConferma");
            click(chooser, "ButtonAnnulla");
        });
        click(dialog, "ButtonAcqAspettoDa");
        // The copy begins by clearing the rows of user 2, and the lock makes that step fail. It is
        // released when these steps return, before customise closes the dialog.
        const auto lock = lockWith("update STOASP1 set VISIBILE = 1 where CODICEUTENTE = 2");
        copyFromFirstUser(dialog);
    });
    EXPECT_THAT(user.read(), ElementsAre("E' necessario inserire l'id utente",
                                         HasText("Fallito azzeramento aspetto griglia:\r\n")));
    EXPECT_THAT(titles(), ElementsAre("NOME", "ID"));
    EXPECT_FALSE(grid->AggiornamentoAspettoInCorso);
}

TEST_F(GridLook, ChangesLastOneWindowWhenTheUserKeepsNoLooks)
{
    open();
    grid->setColumnWidth(0, 50);
    // The setting comes after the first width, so 50 is what a later window returns to, while the
    // 90 and the sort are gone at the next open().
    setSetting("DisabilitaMemPosGriglie", "1", 1);
    open();
    grid->setColumnWidth(0, 90);
    doubleClickTitle("ARRIVO");
    EXPECT_EQ(grid->columnWidth(0), 90);
    EXPECT_EQ(grid->Situazione(), 2);
    open();
    EXPECT_EQ(grid->columnWidth(0), 50);
    EXPECT_EQ(ids(), "1 2 3 4");
}

TEST_F(GridLook, TheMenuFollowsTheWindowsOwnAndOffersWhatApplies)
{
    open();
    auto* menu = new QMenu(grid.get());
    menu->addAction("Apri");
    grid->setPopupMenu(menu);
    // The result of item("Apri") is dropped: it is called for its effect on the menu, before the
    // captions are read. A separator has an empty caption, hence the two bars in a row.
    const auto offered = [&] {
        item("Apri");
        QStringList captions;
        for (const QAction* action : menu->actions()) {
            if (action->isVisible() && action->isEnabled())
                captions << action->text();
        }
        return captions.join(u'|');
    };
    grid->TabellaPrincipale.clear();
    EXPECT_EQ(
        offered(),
        "Apri||Ricerca su campo Corrente|Annulla ricerca|Dimezza larghezza colonna|Personalizza Griglia");
    grid->AbilitaRicercaCampo = false;
    query->close();
    EXPECT_EQ(offered(), "Apri||Annulla ricerca");
}

} // namespace
} // namespace torvi::test

/*
 * Searches the grid through its dialog and checks which rows remain and in what order, on a query,
 * a table and rows in memory. A search may run on Return, after a pause in typing or at each key,
 * and stays in force through sorting and reopening until it is cancelled. Input that cannot be
 * searched must bring a message and leave the rows as they were.
 */
#include "GridTest.h"

namespace torvi::test {
namespace {

constexpr char atLeast[] = "EditTipoRicerca_0";
constexpr char contains[] = "EditTipoRicerca_1";
constexpr char startsWith[] = "EditTipoRicerca_2";

class GridSearch : public GridTest {
protected:
    // The last key decides how the dialog ends: Return runs the search, while Escape leaves the
    // dialog by its other way out.
    void find(const QString& field, const char* match, const QString& text, Qt::Key last = Qt::Key_Return)
    {
        searchIn(field, [=](QWidget* dialog) {
            click(dialog, match);
            type(dialog, "EditStringa", text);
            takePicture(dialog, "grid-search");
            press(dialog, last);
        });
    }

    // A row for user 1 with nothing else filled in is enough to search at each key instead of
    // after a pause. It is added before the window under test opens.
    void searchAtEachKey() { sql("insert into SETGRID (CODICEUTENTE, CODICEPROGETTO) values (1, 533)"); }
};

TEST_F(GridSearch, FindsTextsAndNumbersInAQuery)
{
    // Rows come back sorted on the searched field, so "vit" gives 2 1. Case is ignored, numbers
    // take a decimal comma, and "7,2" finds 7,25 as text.
    const struct {
        const char *field, *match, *text, *found;
    } cases[] = {{"NOME", startsWith, "vit", "2 1"}, {"NOME", contains, "LLO N", "1"},
                 {"NOME", atLeast, "c", "4 2 1"},    {"NOME", contains, "d'a", "4"},
                 {"PIEDI", atLeast, "12,51", "2"},   {"PIEDI", contains, "7,2", "3"},
                 {"ID", atLeast, "2,4", "3 4"},      {"NOTE", contains, "scelta", "1"}};
    open("select * from PELLI\nwhere ID > 0");
    for (const auto& [field, match, text, found] : cases) {
        find(field, match, text);
        EXPECT_EQ(ids(), found) << text;
        press(grid.get(), Qt::Key_F6);
        EXPECT_EQ(ids(), "1 2 3 4");
    }
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(GridSearch, ADateRangeIncludesItsLastDay)
{
    open();
    // Row 3 arrived on 10 March at 17:30, so a limit taken as midnight of the last day would lose
    // it. An empty last date leaves the range open.
    for (auto [last, found] : {std::pair{"", "1 3 4"}, {"100324", "1 3"}}) {
        searchIn("ARRIVO", [last](QWidget* dialog) {
            type(dialog, "EditData1", "010324");
            type(dialog, "EditData2", last);
            takePicture(dialog, "grid-search-dates");
            press(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(ids(), found);
    }
}

TEST_F(GridSearch, StaysInForceUntilEscapeOrAnEmptySearch)
{
    open();
    find("NOME", startsWith, "vit");
    doubleClickTitle("PIEDI");
    EXPECT_EQ(ids(), "1 2");
    query->close();
    query->open();
    EXPECT_EQ(ids(), "1 2");

    // An empty text lifts the search, so the next sort shows all four rows again.
    find("NOME", startsWith, "");
    doubleClickTitle("ARRIVO");
    EXPECT_EQ(ids(), "2 1 3 4");
    find("NOME", startsWith, "nulla");
    EXPECT_EQ(ids(), "");
    // Escape drops both the new text and the search for "nulla" before it, while the sort on
    // ARRIVO remains.
    find("NOME", startsWith, "a", Qt::Key_Escape);
    EXPECT_EQ(ids(), "2 1 3 4");
}

TEST_F(GridSearch, RunsAfterAPauseOrAtEachKeyAndKeepsItsOptions)
{
    int openings = 0;
    const auto count = [&] {
        // A reset also comes when the query closes; adding isOpen() counts the openings alone. The
        // connection belongs to the current query, so count() is called again after each open().
        QObject::connect(query.get(), &db::Dataset::wasReset, [&] { openings += query->isOpen(); });
    };
    open();
    count();
    searchIn("NOME", [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Ricerca su NOME");
        for (const char* option : {startsWith, "EditUpper", "EditOrdinamento_2"})
            click(dialog, option);
        type(dialog, "EditStringa", "Vi");
        EXPECT_EQ(openings, 0);
        EXPECT_TRUE(eventually([&] { return openings == 1; }));
        dialog->close();
    });
    // EditUpper makes case matter: "Vi" finds row 2 but not row 1, which "vit" found before.
    EXPECT_EQ(ids(), "2");
    EXPECT_THAT(rows("select INFO3, INFO4, INFO1 from STOPOS1"), ElementsAre("2|0|2"));

    searchAtEachKey();
    open();
    count();
    searchIn("PIEDI", [&](QWidget* dialog) {
        type(dialog, "EditStringa", "13");
        dialog->close();
    });
    // One opening came from the pause and two from the keys "1" and "13".
    EXPECT_EQ(openings, 3);
    EXPECT_EQ(ids(), "2");
}

TEST_F(GridSearch, WhatCannotBeSearchedIsToldAndLeavesTheRows)
{
    searchAtEachKey();
    open("SELECT ID, PIEDI, ID * 2 AS DOPPIO FROM PELLI");
    for (auto [field, text] : {std::pair{"PIEDI", "x"}, {"DOPPIO", "1"}}) {
        searchIn(field, [text](QWidget* dialog) {
            type(dialog, "EditStringa", text);
            press(dialog, Qt::Key_Return);
            dialog->close();
        });
        EXPECT_EQ(ids(), "1 2 3 4");
    }
    // "x" is reported once, DOPPIO twice: at the key and at Return.
    EXPECT_THAT(user.read(),
                ElementsAre("\"x\" non è un numero valido", HasText("DOPPIO"), HasText("DOPPIO")));

    // The two lists run in parallel, the expression standing at the same index as its field. Case
    // does not matter in the name, and ID * 2 >= 6 leaves rows 3 and 4.
    grid->CampiPersonalizzati << "doppio";
    grid->CampiPersonalizzatiDecodifica << "ID * 2";
    find("DOPPIO", atLeast, "6");
    EXPECT_EQ(ids(), "3 4");
}

TEST_F(GridSearch, LooksInAllFieldsAndReturnsToOne)
{
    open();
    searchIn("ARRIVO", [&](QWidget* dialog) {
        click(dialog, "EditGenerica");
        EXPECT_EQ(dialog->windowTitle(), "Ricerca su TUTTI i campi");
        // The first text would match every row if it were pasted into the SQL unescaped; it has to
        // be sought as it stands and find nothing. Row 4 matches "vitello" through a field other
        // than NOME.
        for (auto [text, found] : {std::pair{"') OR (1=1", ""}, {"vitello", "1 4 2"}}) {
            type(dialog, "EditStringa", text);
            click(dialog, "ButtonEsegui");
            EXPECT_EQ(ids(), found);
        }
        click(dialog, "EditGenerica");
        type(dialog, "EditData1", "110324");
        press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(ids(), "4");
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(GridSearch, ALargeTableIsSearchedAndSortedOnItsIndexesAlone)
{
    open();
    grid->TabellaPiccola = false;
    // Neither the case nor the space after the semicolon may matter when names are compared.
    grid->CampiIndicizzati = "id; Arrivo";
    clickCell("NOME");
    press(grid.get(), Qt::Key_F5);
    doubleClickTitle("NOME");
    EXPECT_THAT(user.read(), ElementsAre(HasText("non indicizzato"), HasText("non indicizzato")));
    EXPECT_FALSE(grid->RicercaInCorso);
    doubleClickTitle("ARRIVO", Qt::ControlModifier);
    EXPECT_THAT(rows("select NOMECAMPO from STOASP1 where ORDINAMENTO <> 0"), ElementsAre("ARRIVO"));
    EXPECT_EQ(titleColour("ID"), QColor(Qt::yellow));
}

TEST_F(GridSearch, FiltersAndSortsATable)
{
    searchAtEachKey();
    sql("create index PELLI_ARRIVO on PELLI (ARRIVO)");
    db::TableDataset table(transaction, "PELLI");
    show(table);
    // For a table the list is filled in from its indexes.
    EXPECT_EQ(grid->CampiIndicizzati, "ID;ARRIVO");
    EXPECT_FALSE(item("Stampa")->isVisible());
    grid->setColumnWidth(columnOf("NOME"), 99);
    doubleClickTitle("ARRIVO");
    EXPECT_EQ(ids(), "2 1 3 4");
    find("NOME", contains, "ELLO", Qt::Key_Escape);
    // Row 4 is still missing after Escape, so the rows found key by key stay until F6 brings back
    // the ARRIVO order.
    EXPECT_EQ(ids(), "3 2 1");
    EXPECT_EQ(grid->columnWidth(columnOf("NOME")), 99);
    press(grid.get(), Qt::Key_F6);
    EXPECT_EQ(ids(), "2 1 3 4");
}

TEST_F(GridSearch, FiltersAndSortsRowsInMemoryAndNeverLosesThem)
{
    searchAtEachKey();
    db::MemoryDataset hides({{"ID", db::FieldType::AutoIncrement}, {"NOME"}});
    for (const char* name : {"vitello", "Capra", "agnello"})
        hides.appendRow({{"NOME", name}});
    show(hides);
    doubleClickTitle("NOME");
    doubleClickTitle("NOME");
    // Downwards by name is vitello, Capra, agnello, which is also the order they were added in.
    EXPECT_EQ(ids(), "1 2 3");
    find("NOME", contains, "ELLO");
    EXPECT_EQ(ids(), "3 1");
    find("NOME", atLeast, "z", Qt::Key_Escape);
    EXPECT_EQ(ids(), "3 2 1");

    show(hides);
    EXPECT_EQ(ids(), "1 2 3");
    onNextDialog([](QWidget* dialog) {
        onNextDialog([](QWidget* warning) { click(warning, "BitBtn1"); });
        click(dialog, "ButtonAspettoBase");
        click(dialog, "ButtonChiudi");
    });
    choose("Personalizza Griglia");
    // The reset clears the look and its sort, never the rows, which exist nowhere but in memory.
    EXPECT_EQ(hides.rowCount(), 3);
    EXPECT_EQ(titleColour("NOME"), QColor());
}

} // namespace
} // namespace torvi::test

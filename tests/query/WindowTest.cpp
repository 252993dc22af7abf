/*
 * Works the query window as an operator does, with keys, clicks and dialogs, and reads the result
 * from its two grids: DBGrid1 with the definition and DBGrid2 with the answer. Opening the window
 * blocks, so the steps are registered first and run inside it, and further dialogs are prepared in
 * the same way before the key or click that raises them. Messages pile up until user.read() takes
 * them, which is why one list often covers several steps, in their order. The last test runs the
 * window over the tables of a sample company.
 */
#include "QueryTest.h"
#include "platform/dataset/QueryDataset.h"
#include "platform/files/IniFile.h"
#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/tables/TableFile.h"
#include "query/ApriQuery.h"
#include "query/QuerySettings.h"
#include "query/history/History.h"
#include "query/window/ConditionKeys.h"
#include "query/window/IBLQuery.h"
#include "session/helpers/Numbers.h"
#include "support/Widgets.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTableView>
#include <QTest>

namespace torvi::test {
namespace {

using namespace query;
using testing::Contains;
using ui::Answer;
using Steps = std::function<void(QWidget*)>;

// Finds the entry by its exact text in the first column. A missing one fails the test but returns
// only from this helper, so the caller's steps go on.
void doubleClick(QWidget* dialog, const char* name, const QString& text)
{
    auto* view = child<QAbstractItemView>(dialog, name);
    const QModelIndex index =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly).value(0);
    ASSERT_TRUE(index.isValid()) << text;
    // The view must have done its pending layout, or the rectangle used for the click would be out
    // of date.
    QCoreApplication::processEvents();
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// On a combo that can't be edited, a text that matches no entry leaves the choice unchanged
// without an error.
void choose(QWidget* dialog, const char* name, const QString& text)
{
    child<QComboBox>(dialog, name)->setCurrentText(text);
}

QStringList rowsIn(QWidget* window, const char* name)
{
    // Reads the model and not the view, so columns hidden in the grid are still part of the rows.
    return rowsOf(child<QAbstractItemView>(window, name)->model());
}

/// Types into the named edits of the next dialog, and presses Enter.
void fillNextDialog(std::vector<std::pair<QString, QString>> edits, const QString& picture = {})
{
    // The edits are captured by copy, as the dialog opens after this function has returned.
    onNextDialog([=](QWidget* dialog) {
        for (const auto& [name, text] : edits)
            type(dialog, name, text);
        if (!picture.isEmpty())
            takePicture(dialog, picture);
        press(dialog, Qt::Key_Return);
    });
}

/// Opens the query window on the table, works it and closes it.
QueryOutcome workWindow(db::TableDataset& table, const Steps& steps, QueryOptions options = {})
{
    // Capturing by reference is sound only because ApriQuerySuTabella returns after the window is
    // closed, while the locals still exist.
    onNextDialog([&](QWidget* window) {
        steps(window);
        window->close();
    });
    options.DittaCorrente = "Esempio";
    return ApriQuerySuTabella(table, options);
}

class QueryWindow : public QueryTest {
protected:
    // Sets window for the steps and the helpers below; it points to the open window only while the
    // steps run and must not be used after work() returns.
    QueryOutcome work(const std::function<void()>& steps, QueryOptions options = {})
    {
        return workWindow(
            table,
            [&](QWidget* opened) {
                window = opened;
                steps();
            },
            std::move(options));
    }

    QStringList definitionRows() { return rowsIn(window, "DBGrid1"); }
    QStringList answerRows() { return rowsIn(window, "DBGrid2"); }
    QTableView* answerGrid() { return child<QTableView>(window, "DBGrid2"); }

    // Rows count from 0. Ctrl+Home first makes the result independent of where the cursor was.
    void goToRow(int row)
    {
        press(window, Qt::Key_Home, Qt::ControlModifier);
        while (row-- > 0)
            press(window, Qt::Key_Down);
    }

    void typeCondition(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(window->focusWidget(), character.toLatin1());
    }

    void showOnly(std::initializer_list<int> shown)
    {
        // F3 toggles a field, so all are cleared first; after that one press shows the row.
        click(window, "ButtonDeselezionaTutto");
        for (const int row : shown) {
            goToRow(row);
            press(window, Qt::Key_F3);
        }
    }

    // Presses a button of the chooser for advanced work. The chooser's steps are registered before
    // those of the dialog its button opens, since the steps are used up in the order the dialogs
    // appear.
    void advanced(const char* button, const Steps& dialogSteps = {})
    {
        onNextDialog([=](QWidget* chooser) {
            takePicture(chooser, "query-advanced");
            click(chooser, button);
            chooser->close();
        });
        if (dialogSteps)
            onNextDialog(dialogSteps);
        click(window, "ButtonElabAvanzate");
    }

    // Joins a table on its first field and shows its NOME. The button for the link is clicked
    // twice, and the definition must still get a single link row. The mode decides the header's
    // code: RadioModalitaJoin_1 gives 3 and RadioModalitaJoin_0 gives 9.
    void join(const QString& name, const QString& queryField, const char* mode)
    {
        onNextDialog([=](QWidget* editor) {
            type(editor, "EditNomeTabella", name);
            choose(editor, "EditNomeCampiTabPrincipale", queryField);
            click(editor, "ButtonAggiungiAllaTab");
            click(editor, "ButtonAggiungiAllaTab");
            doubleClick(editor, "DBGrid2", "NOME");
            click(editor, mode);
            takePicture(editor, "query-join");
            click(editor, "ButtonRiporta");
        });
        click(window, "ButtonAggiungiT");
    }

    // The header is the text of the join's row in the definition grid, such as "SOCI = A".
    void removeJoin(const QString& header)
    {
        onNextDialog([=](QWidget* dialog) {
            choose(dialog, "EditNomeTabella", header);
            click(dialog, "OKBtn");
        });
        click(window, "ButtonEliminaT");
    }

    db::TableDataset table{transaction, "VENDITE"};
    QWidget* window = nullptr;
};

TEST_F(QueryWindow, KeysWriteConditionsAndAFaultyOneSurvives)
{
    work([&] {
        EXPECT_EQ(window->windowTitle(), "Query - Ditta: Esempio");
        showOnly({0});
        goToRow(2);
        fillNextDialog({{"Edit1", "Piazza D'ORO"}});
        press(window, Qt::Key_F10);
        goToRow(3);
        // The first range is taken, its decimal comma written as a point. The second runs
        // backwards, from 10 to 9; it is refused, and the condition from the first must stay.
        for (const auto& [from, to] : {std::pair{"4,5", "10"}, {"10", "9"}}) {
            fillNextDialog({{"Edit1", from}, {"Edit2", to}});
            press(window, Qt::Key_F6);
        }
        goToRow(4);
        onNextDialog([](QWidget* dialog) {
            click(dialog, "ButtonAggiungiCampo");
            takePicture(dialog, "query-formula");
            scan(dialog, "*2");
        });
        press(window, Qt::Key_F7);
        goToRow(5);
        // With the upper date left empty the range has one side only, and the year 24 is read as
        // 2024.
        fillNextDialog({{"EditData1", "01/02/24"}}, "query-range");
        press(window, Qt::Key_F6);
        goToRow(6);
        onNextDialog([](QWidget* dialog) {
            // The first OK comes without a choice and only brings a message; the dialog stays open
            // for the second.
            click(dialog, "OKBtn");
            click(dialog, "RadioGroup1_1");
            takePicture(dialog, "query-months");
            click(dialog, "OKBtn");
        });
        press(window, Qt::Key_F8);
        goToRow(7);
        // F4 writes the bracket that is due and F5 the field's name, quoted because Set is a
        // reserved word. Typing >1 gives ("Set">1 without its closing bracket, so the run fails.
        // The text survives for correction, and F4 then adds the missing bracket.
        press(window, Qt::Key_F4);
        press(window, Qt::Key_F5);
        typeCondition(">1");
        press(window, Qt::Key_F12);
        EXPECT_THAT(user.read(), ElementsAre("Impostare correttamente i valori del range",
                                             "Selezionare il dato da estrarre!",
                                             HasText("Si prega di verificare la sintassi")));
        press(window, Qt::Key_F4);
        press(window, Qt::Key_Return);
        press(window, Qt::Key_Escape);
        EXPECT_THAT(definitionRows(),
                    ElementsAre("ID|1|", "SOCIO|0|", "VIA|0|(VIA='Piazza D''ORO')",
                                "CONSUMO|0|(CONSUMO>=4.5)AND(CONSUMO<=10)", "PREZZO|0|(CALC (PREZZO*2))",
                                "DATA|0|(DATA>='01/02/2024')", "NOTE|0|(EXTRACT (MONTH from DATA)) AS Mese",
                                "Set|0|(\"Set\">1)", "VALUE|0|"));

        onNextDialog([](QWidget* dialog) { click(dialog, "ButtonOk"); });
        child<QAction>(window, "CopiaSql")->trigger();
        // The script has the date with the month first, 02/01/2024 for the first of February,
        // while the grid shows the day first.
        EXPECT_THAT(QApplication::clipboard()->text(), HasText("XX.DATA>=''02/01/2024''"));
        EXPECT_THAT(user.read(), ElementsAre("Script SQL copiato!"));

        press(window, Qt::Key_F12);
        // Only sale 2 meets all the conditions: its CONSUMO 5 lies between 4.5 and 10, its date is
        // the first allowed and its "Set" is 2. PREZZO gives 20 * 2 = 40 and the month is 2; both
        // calculated columns appear although their rows are marked 0.
        EXPECT_THAT(answerRows(), ElementsAre("2|40|2"));
        click(window, "ButtonRitornaQuery");
        // Outside a chain F11 has no earlier query to go to and closes the window.
        press(window, Qt::Key_F11);
        EXPECT_FALSE(window->isVisible());
    });
}

TEST_F(QueryWindow, StopsAConditionWhereItIsFull)
{
    // One bracket and 1022 letters make 1023 characters, one short of the limit. F4 adds the
    // closing bracket, after which neither the typed y nor the field name from F5 may get in.
    const QString nearlyFull = '(' + QString(longestCondition - 2, u'x');
    work(
        [&] {
            goToRow(3);
            press(window, Qt::Key_F4);
            typeCondition("y");
            press(window, Qt::Key_Return);
            press(window, Qt::Key_F5);
            EXPECT_THAT(user.read(), ElementsAre("La condizione non può superare i 1024 caratteri"));
            EXPECT_EQ(definitionRows()[3], "CONSUMO|1|" + nearlyFull + ')');
        },
        {.preset = {4, nearlyFull}});
}

TEST_F(QueryWindow, NamesABooleanValue)
{
    // Only 1 and 0 have names; -1 is unknown, not true.
    for (const int value : {1, 0, 2, -1})
        TIBLQueryForm::MostraBoolean(value);
    EXPECT_THAT(user.read(), ElementsAre("True", "False", "Valore sconosciuto", "Valore sconosciuto"));
}

// The grid's own work, still pending, is neither seen nor undone.
TEST_F(QueryWindow, WorksOnAConnectionOfItsOwn)
{
    transaction.execute("insert into VENDITE (ID) values (5)");
    work([&] {
        press(window, Qt::Key_F12);
        EXPECT_EQ(answerRows().size(), 4);
    });
    // The window must neither commit nor roll back the caller's work: the insert is still pending
    // and its row still there.
    EXPECT_TRUE(transaction.hasPendingWrites());
    EXPECT_EQ(transaction.scalar("select count(*) from VENDITE").integer(), 5);
}

TEST_F(QueryWindow, CountsAreOrderedTotalledAndSummed)
{
    work([&] {
        showOnly({1});
        goToRow(0);
        fillNextDialog({});
        // The count takes the current row, the first, so the answer starts with TOT, followed by
        // SOCIO and the sum.
        click(window, "ButtonCount");
        onNextDialog([](QWidget* dialog) {
            choose(dialog, "ComboCampo", "CONSUMO");
            type(dialog, "EditSomma", "Consumi");
            takePicture(dialog, "query-grouped-sum");
            click(dialog, "ButtonOk");
        });
        child<QAction>(window, "InserisciSomma")->trigger();
        click(window, "ButtonEsegui");

        onNextDialog([](QWidget* dialog) {
            doubleClick(dialog, "ListBox1", "TOT");
            doubleClick(dialog, "ListBox1", "SOCIO");
            doubleClick(dialog, "ListBox3", "TOT");
            click(dialog, "RadioGroup1_1");
            takePicture(dialog, "query-ordering");
            click(dialog, "ButtonAggiorna");
        });
        click(window, "ButtonOrdina");
        // Both keys run downwards: the count of 2 comes first, and between the two counts of 1
        // customer 9 precedes customer 2. The sum for customer 1 is 10 + 5 = 15.
        EXPECT_THAT(answerRows(), ElementsAre("2|1|15", "1|9|-2,7", "1|2|2,5"));
        // Opened again, the dialog must show the order chosen before.
        onNextDialog([](QWidget* dialog) {
            EXPECT_THAT(rowsIn(dialog, "ListBox2"), ElementsAre("TOT", "SOCIO"));
            EXPECT_THAT(rowsIn(dialog, "ListBox4"), ElementsAre("TOT"));
            click(dialog, "ButtonChiudi");
        });
        click(window, "ButtonOrdina");

        onNextDialog([](QWidget* dialog) {
            click(dialog, "SpeedButton1");
            click(dialog, "OKBtn");
        });
        click(window, "ButtonSomma");
        click(window, "ButtonNumeroRecord");
        // The total of the counts is 2 + 1 + 1 = 4, the number of sales, while the records counted
        // are the three groups.
        EXPECT_THAT(user.read(), ElementsAre("4,00", "Numero record presenti: 3"));
    });
}

TEST_F(QueryWindow, AnswerKeysChangeTheLookAndShowOneRecord)
{
    sql("update VENDITE set NOTE = rpad('', 150, 'pelle '), CONSUMO = 1234.5 where ID = 1");
    work([&] {
        showOnly({0, 3});
        doubleClick(window, "DBGrid1", "NOTE");
        press(window, Qt::Key_F12);
        // F3 hides ID and the cursor moves on to CONSUMO, so F5 gives that column its two
        // decimals. ID still leads the row below because the rows are read from the model.
        press(window, Qt::Key_F3);
        press(window, Qt::Key_F5);
        EXPECT_TRUE(answerGrid()->isColumnHidden(0));
        EXPECT_EQ(answerRows()[2], "3|2,50|altro");

        press(window, Qt::Key_F7);
        takePicture(window, "query-record");
        EXPECT_THAT(answerRows(),
                    ElementsAre("CONSUMO|1.234,50", HasText("NOTE|pelle"), HasText("NOTE|pelle")));
        EXPECT_FALSE(child(window, "ButtonRitornaQuery")->isVisible());
        click(window, "ButtonCappotta");

        // Three columns, one already hidden: the first press hides a second, but the next must not
        // hide the last, since that would leave nothing to see.
        press(window, Qt::Key_F3);
        press(window, Qt::Key_F3);
        EXPECT_EQ(answerGrid()->horizontalHeader()->hiddenSectionCount(), 2);
        press(window, Qt::Key_F4);
        EXPECT_EQ(answerGrid()->horizontalHeader()->hiddenSectionCount(), 0);

        press(window, Qt::Key_Down);
        press(window, Qt::Key_Down);
        onNextDialog([](QWidget* viewer) {
            EXPECT_EQ(viewer->windowTitle() + textOf(viewer, "Memo"), "Campo NOTEaltro");
            viewer->close();
        });
        child<QAction>(window, "MostraNOTE")->trigger();

        click(window, "ButtonRitornaQuery");
        click(window, "ButtonSelezionaTutto");
        sql("delete from VENDITE where ID = 4");
        press(window, Qt::Key_F12);
        takePicture(window, "query-answer");
        // A new run reads the database again, so the sale just deleted is gone.
        EXPECT_EQ(answerRows().size(), 3);
    });
}

TEST_F(QueryWindow, FetchesRowsAsTheOperatorScrollsAndInTheChosenFont)
{
    // Adds the numbers 5 to 1000, which makes 1000 sales with the four there. The recursion stays
    // within the 1024 levels that Firebird allows.
    sql("insert into VENDITE (ID) with recursive N (I) as (select 5 from RDB$DATABASE union all "
        "select I + 1 from N where I < 1000) select I from N");
    work(
        [&] {
            // Far fewer than 1000 rows may be loaded at the start; paging down has to fetch the
            // rest.
            EXPECT_LT(answerRows().size(), 300);
            onNextDialog([](QWidget* dialog) { press(dialog, Qt::Key_Return); });
            click(window, "ButtonFont");
            EXPECT_TRUE(answerGrid()->font().bold());
            for (int page = 0; page < 100; ++page)
                press(window, Qt::Key_PageDown);
            press(window, Qt::Key_F7);
            EXPECT_EQ(answerRows().first(), "ID|1000");
            // Leaving the single record must put the grid back on the same row, the last, which is
            // 999 counted from 0.
            press(window, Qt::Key_F7);
            EXPECT_EQ(answerGrid()->currentIndex().row(), 999);
        },
        {.EseguiSubito = true});
}

TEST_F(QueryWindow, AnAnswerThatBreaksOffIsNeverCountedAsWhole)
{
    work(
        [&] {
            // The division fails at ID 3, after two rows have been fetched. Counting needs the
            // remaining rows, meets the same error and must give no number: hence the two
            // messages.
            EXPECT_EQ(answerRows().size(), 2);
            click(window, "ButtonNumeroRecord");
            EXPECT_THAT(user.read(), ElementsAre(HasText("by zero"), HasText("by zero")));
        },
        {.EseguiSubito = true, .preset = {1, "(CALC (1 / (ID - 3)))"}});
}

TEST_F(QueryWindow, JoinsAndRemovesTables)
{
    work([&] {
        // No table has been chosen here, so the button only brings the first message of the list
        // checked further down.
        advanced("ButtonCampiVisibili", [](QWidget* editor) {
            click(editor, "ButtonMostraCampi");
            click(editor, "ButtonChiudi");
        });
        showOnly({1});
        join("soci", "SOCIO", "RadioModalitaJoin_1");
        // This editor decides which fields the grid lists. After all are made invisible and A.AREA
        // alone is picked, that field remains as a hidden row, ready to be the link of the next
        // join, beside the fields the answer shows.
        advanced("ButtonCampiVisibili", [](QWidget* editor) {
            doubleClick(editor, "DBGrid1", "VENDITE");
            doubleClick(editor, "DBGrid1", "SOCI");
            click(editor, "ButtonMostraCampi");
            click(editor, "ButtonTuttoInvis");
            doubleClick(editor, "DBGrid2", "A.AREA");
            takePicture(editor, "query-visible-fields");
            click(editor, "ButtonAggiorna");
        });
        join("AREE", "A.AREA", "RadioModalitaJoin_0");
        takePicture(window, "query-definition");
        // Tables get their letters in the order of joining, A for SOCI and B for AREE. Below a
        // header come its link, with code 8 and the field it is tied to, and then its fields.
        const QStringList joined = {"SOCIO|1|",  "SOCI = A|3|", "A.ID|8|SOCIO",  "A.NOME|1|",
                                    "A.AREA|0|", "AREE = B|9|", "B.ID|8|A.AREA", "B.NOME|1|"};
        EXPECT_EQ(definitionRows(), joined);
        // A header or a link takes nothing from the keys, not even a dialog.
        for (const int row : {1, 2}) {
            goToRow(row);
            // These keys write into a field's row, so they have to be tried apart from the keys
            // that open dialogs.
            for (const Qt::Key key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5})
                press(window, key);
            typeCondition("x");
            press(window, Qt::Key_Return);
        }
        ASSERT_EQ(definitionRows(), joined);
        for (const int row : {1, 2}) {
            goToRow(row);
            for (const ConditionKey& key : conditionKeys())
                press(window, key.key);
        }

        onNextDialog([](QWidget* editor) {
            // AREE is already joined and is refused, whereas the query's own table may be joined
            // to itself. The first ButtonRiporta then fails for want of a link and the second for
            // want of a field, so nothing is added.
            onNextDialog([](QWidget* picker) { doubleClick(picker, "ListBox1", "AREE"); });
            click(editor, "ButtonNomeTabella");
            type(editor, "EditNomeTabella", "VENDITE");
            click(editor, "ButtonRiporta");
            click(editor, "ButtonAggiungiAllaTab");
            click(editor, "ButtonRiporta");
            click(editor, "ButtonChiudi");
        });
        click(window, "ButtonAggiungiT");
        // SOCI can't go while AREE is linked through A.AREA, so the joins are removed in reverse
        // order below, with a question to confirm.
        removeJoin("SOCI = A");
        EXPECT_THAT(user.read(),
                    ElementsAre("Selezionare almeno una tabella per proseguire",
                                "Tabella gia presente nella Query!", HasText("almeno un collegamento"),
                                HasText("almeno un campo"), HasText("Cancellazione Impossibile")));
        for (const char* header : {"AREE = B", "SOCI = A"}) {
            user.willAnswer(Answer::Ok);
            removeJoin(header);
        }
        EXPECT_THAT(definitionRows(), ElementsAre("SOCIO|1|"));
    });
}

TEST_F(QueryWindow, ALockFreezesTheStructureUntilItsKeyIsGiven)
{
    work([&] {
        showOnly({0});
        // Refused, because a side-by-side part can be added only to a locked query.
        advanced("ButtonQueryAffiancata");
        // ABC is not a valid key and leaves the query unlocked; AAAAAB is valid and locks it.
        for (const char* key : {"ABC", "AAAAAB"}) {
            advanced("ButtonBloccaQuery", [=](QWidget* dialog) {
                click(dialog, "ButtonQueryBloccata");
                click(dialog, "ButtonBloccoConChiave");
                type(dialog, "EditChiave", key);
                takePicture(dialog, "query-lock");
                click(dialog, "ButtonOK");
            });
        }
        typeCondition("x");
        EXPECT_EQ(definitionRows().last(), "QUERY BLOCCATA|7|");
        click(window, "ButtonSelezionaTutto");
        advanced("ButtonPassaSuccessiva");
        EXPECT_THAT(user.read(),
                    ElementsAre(HasText("deve essere bloccata"), "Impossibile proseguire: Chiave non valida",
                                HasText("la Query è bloccata!"),
                                HasText("solo in modalità Archivio Storico")));

        goToRow(0);
        // Under the lock F3 no longer hides ID, which the answer below still shows, but conditions
        // can be typed.
        press(window, Qt::Key_F3);
        typeCondition("(ID=1)");
        advanced("ButtonQueryAffiancata");
        // The first part has nine fields, rows 0 to 8, and the lock is row 9. The added part's
        // header is row 10, so its ID is row 11.
        goToRow(11);
        typeCondition("(ID=3)");
        press(window, Qt::Key_F12);
        EXPECT_THAT(answerRows(), ElementsAre("1", "3"));
        click(window, "ButtonRitornaQuery");
        user.willAnswer(Answer::Ok);
        advanced("ButtonTogliQueryAffiancata");

        advanced("ButtonBloccaQuery", [](QWidget* dialog) {
            for (const char* key : {"AAAAAC", "AAAAAB"}) {
                // The option stays disabled until the right key is accepted, so it is checked
                // before both attempts: a wrong key must not open it.
                EXPECT_FALSE(child(dialog, "ButtonBloccoConChiave")->isEnabled());
                type(dialog, "EditChiave", key);
                click(dialog, "ButtonAccettaChiave");
            }
            click(dialog, "ButtonBloccoConChiave");
            click(dialog, "ButtonQueryBloccata");
            click(dialog, "ButtonOK");
        });
        EXPECT_THAT(user.read(), ElementsAre("Elimino l'ultima query affiancata?", "Chiave Errata"));
        // With the lock lifted its row is gone and the last field ends the list again.
        EXPECT_EQ(definitionRows().last(), "VALUE|0|");
    });
}

TEST_F(QueryWindow, HistoryModeWalksTheChainAndKeepsTheLook)
{
    const HistoryKey key{5, 12};
    History(transaction).SalvaInterrogazioneSuStorico(key, {{"ID"}, {"VIA"}});
    work(
        [&] {
            press(window, Qt::Key_F12);
            // VIA is moved to the front and ID comes second; the second line narrows VIA until its
            // title has room for one letter. Going back to the query then asks whether to keep
            // this look.
            answerGrid()->horizontalHeader()->moveSection(1, 0);
            answerGrid()->setColumnWidth(1, 10);
            user.willAnswer(Answer::Ok);
            click(window, "ButtonRitornaQuery");

            advanced("ButtonPassaSuccessiva");
            EXPECT_TRUE(child(window, "LabelF11")->isVisible());
            // In a chain F11 goes back and F12 goes forward, where a single query would close or
            // run; the labels show which of the two is on offer.
            press(window, Qt::Key_F11);
            EXPECT_TRUE(child(window, "LabelF12")->isVisible());
            press(window, Qt::Key_F12);
            // Row 0 is the link to the previous query, so ID is row 1.
            goToRow(1);
            typeCondition("2");
            user.willAnswer(Answer::Ok);
            // Closing from the successive query saves it after the question and returns to the
            // first one, now ending in the row that points to its successor.
            click(window, "ButtonChiudi");
            EXPECT_THAT(definitionRows(), ElementsAre("ID|1|", "VIA|1|", "QUERY SUCCESSIVA|4|1"));
        },
        {.Utente = 1, .history = key});
    EXPECT_THAT(user.read(),
                ElementsAre("Aggiornare lo storico aspetto?", "Aggiornare lo storico interrogazioni?"));
    EXPECT_THAT(rows("select CONDIZIONE from STOINT where CODICE1 = 2000"), Contains("2"));

    work(
        [&] {
            // The preset is for the second field, VIA, and "roma" finds VIA ROMA whatever the
            // case. Place and width come from the look saved in the first session.
            EXPECT_THAT(answerRows(), ElementsAre("1|VIA ROMA"));
            EXPECT_EQ(answerGrid()->horizontalHeader()->visualIndex(1), 0);
            EXPECT_EQ(answerGrid()->model()->headerData(1, Qt::Horizontal), "V");
            EXPECT_FALSE(child(window, "ButtonRitornaQuery")->isVisible());
            click(window, "ButtonChiudi2");
        },
        {.EseguiSubito = true, .history = key, .lookOnly = true, .preset = {2, "roma"}});
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(QueryWindow, ReturnsTheCurrentRecord)
{
    db::QueryDataset caller(transaction, "select ID from VENDITE");
    const auto returnSecond = [&](const RecordReturn& request) {
        return work(
            [&] {
                press(window, Qt::Key_Down);
                click(window, "ButtonRitorna");
            },
            {.EseguiSubito = true, .recordReturn = request});
    };
    // An unknown key field stops the return with a message, and the window ends as merely closed.
    EXPECT_EQ(returnSecond({"ID;MANCA"}), QueryOutcome::Closed);
    EXPECT_THAT(user.read(), ElementsAre(HasText("Mancano i campi chiave")));
    // Key names are taken without regard to case or to blanks after the semicolon. SOCIO 1 has two
    // sales, so VIA is needed to tell the second from the first.
    EXPECT_EQ(returnSecond({"socio; VIA"}), QueryOutcome::Returned);
    EXPECT_EQ(table.integer("ID"), 2);
    EXPECT_EQ(returnSecond({"SOCIO;VIA", &caller}), QueryOutcome::Returned);
    // A dataset handed in with the request ends up holding just the returned record, with all its
    // fields and not only the ID it selected before.
    EXPECT_THAT(linesOf(caller), ElementsAre(HasText("2|1|Piazza D'ORO")));
}

// Without running at once, the single record is shown after a run only once the toggle has asked for it.
TEST_F(QueryWindow, TheSingleRecordAtStartWaitsForItsToggle)
{
    work(
        [&] {
            press(window, Qt::Key_F12);
            EXPECT_THAT(answerRows(), Contains(HasText("1|1|VIA ROMA")));
            // Here the toggle goes back to the definition rather than to the record; only the next
            // run shows it.
            click(window, "ButtonCappotta");
            EXPECT_TRUE(child(window, "DBGrid1")->isVisible());
            press(window, Qt::Key_F12);
            EXPECT_THAT(answerRows(), Contains("VIA|VIA ROMA"));
        },
        {.singleRecord = true});
}

TEST_F(QueryWindow, WithoutAUserTheSettingsAreInTheIniFile)
{
    // The section is named after the company, and its working directory differs from the usual
    // one, so a file found there proves that the setting was read.
    const QString ini = installation.write(
        "ini_log_err/vantile.ini", "[Esempio]\r\nDirectory di lavoro=" + installation.folder("mia").toUtf8());
    work([&] { EXPECT_THAT(answerRows(), Contains(HasText("ID|1"))); },
         {.EseguiSubito = true,
          .FileIni = fixedIniFile,
          .singleRecord = true,
          .preset = {1, "(CALC INTEROQZV(ID))"}});
    EXPECT_TRUE(db::TableFile(installation.path("mia/QUERY/RISPTMP/INTERO"), "INTERO.DB").exists());

    // User 0 stands for no user and writes to the ini file, while user 1's value goes where the
    // session finds it. The same name must not mix the two.
    QuerySettings(0, "Esempio").SalvaParametro("Chiave", "ini");
    QuerySettings(1, "Esempio").SalvaParametro("Chiave", "utente");
    EXPECT_EQ(files::IniFile(ini).value("Esempio", "Chiave"), "ini");
    EXPECT_EQ(session().CaricaParametro("Chiave"), "utente");
}

using SampleQueryWindow = SampleCompanyTest;

// Runs the window over all tables of the sample company. A plain run must count as many records as
// the table has, and a grouped count, summed over its groups, must come to the number of values in
// the first field.
TEST_F(SampleQueryWindow, RunsEveryTableAndTotalsACount)
{
    db::Transaction transaction(otherWorkstation());
    for (const QString& name : db::catalogue::tables(transaction)) {
        db::TableDataset table(transaction, name);
        const QString quoted = db::quotedExactName(name);
        // count() of a field skips nulls, so the second figure may be smaller than the number of
        // records. Names are quoted exactly, since a table or field may be a reserved word or hold
        // small letters.
        const QString first = db::quotedExactName(db::catalogue::fieldsOf(transaction, quoted).front().name);
        workWindow(table, [](QWidget* window) {
            press(window, Qt::Key_F12);
            click(window, "ButtonNumeroRecord");
            click(window, "ButtonRitornaQuery");
            onNextDialog([](QWidget* dialog) {
                click(dialog, "CheckBoxDeseleziona");
                press(dialog, Qt::Key_Return);
            });
            click(window, "ButtonCount");
            press(window, Qt::Key_F12);
            onNextDialog([](QWidget* dialog) {
                click(dialog, "SpeedButton1");
                click(dialog, "OKBtn");
            });
            click(window, "ButtonSomma");
        });
        EXPECT_THAT(user.read(),
                    ElementsAre("Numero record presenti: " + scalar("select count(*) from " + quoted).text(),
                                FormattaNumeroDecimali(
                                    scalar("select count(" + first + ") from " + quoted).number())))
            << name;
    }
}

} // namespace
} // namespace torvi::test

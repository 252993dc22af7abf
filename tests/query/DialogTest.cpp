/*
 * Opens the dialogs that edit a query one at a time, works them as a user would and checks both
 * the messages and the definition or look they leave behind. Steps are handed over before a dialog
 * is shown and run while it is open; its answer comes back once it has closed. Several tests reuse
 * one definition across dialogs, so a later part depends on what the earlier one wrote or left
 * alone. Reading the user's messages also empties them, which lets every check speak of the steps
 * since the last one.
 */
#include "QueryTest.h"
#include "platform/text/Italian.h"
#include "query/definition/ConditionTexts.h"
#include "query/definition/Lock.h"
#include "query/definition/SideBySide.h"
#include "query/dialogs/BloccaQ.h"
#include "query/dialogs/ElabAvan.h"
#include "query/dialogs/FormulaDialogs.h"
#include "query/dialogs/IBAgg.h"
#include "query/dialogs/IBCamVis.h"
#include "query/dialogs/OrdETot.h"
#include "query/dialogs/Somma.h"
#include "query/dialogs/TablePickers.h"
#include "query/dialogs/ValueDialogs.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <variant>

namespace torvi::test {
namespace {

using namespace query;
using enum RowKind;
using ui::Answer;
using Steps = std::function<void(QWidget*)>;

/// The dialog's answer, once the steps have worked it.
Answer work(ui::Dialog& dialog, const Steps& steps)
{
    // The steps must be registered first, since showModal returns only when the dialog is closed.
    onNextDialog(steps);
    return dialog.showModal();
}

// Sends a plain click before the double click, as a real mouse does. The item is scrolled into
// view first, because a point outside the viewport would hit nothing. A missing item ends this
// helper, but not the test that called it.
void doubleClickItem(QWidget* dialog, const char* list, const QString& text)
{
    auto* view = child<QListWidget>(dialog, list);
    QListWidgetItem* item = view->findItems(text, Qt::MatchExactly).value(0);
    ASSERT_TRUE(item) << text;
    view->scrollToItem(item);
    const QPoint place = view->visualItemRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, place);
}

/// F3 on the row of a marking list, reached with the arrow keys.
void markRow(QWidget* dialog, const char* list, int row)
{
    auto* view = child<QWidget>(dialog, list);
    // Home makes the row count from the top wherever the cursor was: row 0 needs no further key,
    // row 6 needs six times Down.
    QTest::keyClick(view, Qt::Key_Home);
    for (int each = 0; each < row; ++each)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_F3);
}

bool isChecked(QWidget* dialog, const char* box)
{
    return child<QCheckBox>(dialog, box)->isChecked();
}

using QueryDialogs = QueryTest;

TEST_F(QueryDialogs, TheAdvancedChooserRefusesWhatTheQueryDoesNotAllow)
{
    using enum AdvancedCommand;
    const Definition plain = {{"ID"}};
    Definition locked = plain;
    setLock(locked, LockState::Semplice);
    // Built from the locked definition, because a query must be locked before another can be put
    // beside it.
    Definition sideBySide = locked;
    ASSERT_TRUE(AggiungiUnioneQuery(sideBySide, "VENDITE"));
    // A chain is marked at its ends: the row for the successor comes last, the row for the
    // predecessor comes first.
    const Definition first = plain + Definition{{successiveQuery, Chain, "1"}};
    const Definition later = Definition{{previousQuery, Chain, "12"}} + plain;
    const Definition laterLocked = Definition{{previousQuery, Chain, "12"}} + locked;

    const QString no = "Attenzione: operazione non possibile, ";
    // The outcome is either the command the chooser hands back or the text of its refusal, and the
    // type held by the variant decides which checks run.
    struct Case {
        const Definition& definition;
        int level;
        const char* button;
        std::variant<AdvancedCommand, QString> outcome;
    };
    // The reason for a refusal depends on the place in the chain. Going back from a query without
    // a chain says it is not a successive one, while going back from the first of a chain says
    // there is none before it. Level 0 goes with the unchained and first queries, level 1 with the
    // later ones.
    const Case cases[] = {
        {plain, 0, "ButtonCampiVisibili", CampiVisibili},
        {plain, 0, "ButtonBloccaQuery", BloccaQuery},
        {plain, 0, "ButtonQueryAffiancata", no + "la Query deve essere bloccata!"},
        {plain, 0, "ButtonTogliQueryAffiancata", no + "la Query deve avere almeno un affiancamento!"},
        {plain, 0, "ButtonPassaPrecedente", no + "la Query non è successiva!"},
        {plain, 0, "ButtonPassaSuccessiva", PassaSuccessiva},
        {plain, 0, "ButtonEliminaSuccessiva", no + "nessuna query successiva presente!"},
        {locked, 0, "ButtonCampiVisibili", no + "la Query è bloccata!"},
        {locked, 0, "ButtonQueryAffiancata", QueryAffiancata},
        {sideBySide, 0, "ButtonBloccaQuery", no + "la Query è affiancata!"},
        {sideBySide, 0, "ButtonTogliQueryAffiancata", TogliQueryAffiancata},
        {first, 0, "ButtonCampiVisibili", no + "la Query è successiva!"},
        {first, 0, "ButtonPassaPrecedente", no + "nessuna query precedente!"},
        {first, 0, "ButtonEliminaSuccessiva", no + "query iniziale!"},
        {first, 0, "ButtonPassaSuccessiva", PassaSuccessiva},
        {laterLocked, 1, "ButtonEliminaSuccessiva", no + "query bloccata!"},
        {later, 1, "ButtonEliminaSuccessiva", EliminaSuccessiva},
        {later, 1, "ButtonPassaPrecedente", PassaPrecedente},
    };
    for (const Case& each : cases) {
        TElabAvanForm chooser(nullptr, each.definition, each.level, "Esempio");
        const Answer answer = work(chooser, [&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Elaborazioni avanzate - Ditta: Esempio");
            EXPECT_EQ(textOf(dialog, "ButtonQueryAffiancata"), "Affiancamento tramite UNION");
            click(dialog, each.button);
            // An accepted command closes the chooser by itself. A refusal leaves it open, so it is
            // closed here and the answer becomes Cancel.
            if (dialog->isVisible())
                click(dialog, "ButtonChiudi");
        });
        if (const auto* command = std::get_if<AdvancedCommand>(&each.outcome)) {
            EXPECT_EQ(answer, Answer::Ok) << each.button;
            EXPECT_EQ(chooser.command(), *command) << each.button;
            EXPECT_THAT(user.read(), IsEmpty());
        } else {
            EXPECT_EQ(answer, Answer::Cancel) << each.button;
            EXPECT_FALSE(chooser.command()) << each.button;
            EXPECT_THAT(user.read(), ElementsAre(std::get<QString>(each.outcome)));
        }
    }
}

TEST_F(QueryDialogs, ALockTakesOnlyAKeyOfSixCharactersNotAllEqual)
{
    // The chain row must stay last, so the lock has to be written between the two rows.
    Definition definition = {{"ID"}, {successiveQuery, Chain, "3"}};
    setLock(definition, LockState::Semplice);
    const Definition simple = definition;
    // Opens a fresh dialog on the shared definition, so a key that is taken shows in it
    // afterwards. OK is pressed in either case; the flag tells whether the key is first offered
    // through its own button.
    const auto typeKey = [&](const char* key, bool accept) {
        TBloccaQForm dialog(nullptr, definition, "Esempio");
        work(dialog, [&](QWidget* shown) {
            EXPECT_EQ(shown->windowTitle(), "Elaborazione Blocco/Sblocco query - Ditta: Esempio");
            EXPECT_TRUE(isChecked(shown, "ButtonQueryBloccata"));
            EXPECT_FALSE(isChecked(shown, "ButtonBloccoConChiave"));
            EXPECT_FALSE(child(shown, "Panel2")->isVisible());
            click(shown, "ButtonBloccoConChiave");
            EXPECT_FALSE(child(shown, "ButtonQueryBloccata")->isEnabled());
            type(shown, "EditChiave", key);
            if (accept)
                click(shown, "ButtonAccettaChiave");
            click(shown, "ButtonOK");
        });
    };
    // A shorter key would lock the query for good, since the edit takes six characters and no fewer.
    for (const char* key : {"", "ABCDE", "AAAAAA"})
        typeKey(key, true);
    EXPECT_EQ(definition, simple);
    // Every refused key gives two messages: the accept button names the reason, then OK declines
    // to go on.
    EXPECT_THAT(user.read(), ElementsAre("Inserire una chiave", "Impossibile proseguire: Chiave non valida",
                                         "La chiave inserita deve essere composta da sei caratteri!",
                                         "Impossibile proseguire: Chiave non valida",
                                         "Impossibile inserire una chiave con tutti i caratteri uguali!",
                                         "Impossibile proseguire: Chiave non valida"));

    // OK by itself checks and takes a valid key, without the accept button.
    typeKey("AAAAAB", false);
    EXPECT_THAT(user.read(), IsEmpty());
    // Still three rows, since the lock with a key replaces the simple one instead of joining it.
    ASSERT_EQ(definition.size(), 3);
    EXPECT_EQ(definition.last(), simple.last());
    const QString scrambled = definition[1].Condizione;
    EXPECT_EQ(definition[1].Mostra, Lock);
    EXPECT_TRUE(QRegularExpression("^(\\d{1,3} ){5}\\d{1,3}$").match(scrambled).hasMatch()) << scrambled;
    // The pattern lets through three digits up to 999, so the upper limit of 255 is checked number
    // by number.
    for (const QString& number : scrambled.split(u' '))
        EXPECT_LE(number.toInt(), 255);
    EXPECT_TRUE(ValidaChiave(definition, "AAAAAB"));
    EXPECT_FALSE(ValidaChiave(definition, "AAAAAC"));
    // Each number depends on the whole key, so it cannot be worked back one character at a time.
    EXPECT_NE(CriptaChiave("AAAAAC").section(u' ', 0, 0), scrambled.section(u' ', 0, 0));
}

TEST_F(QueryDialogs, ALockWithAKeyChangesOnlyOnceTheKeyIsAccepted)
{
    Definition definition = {{"ID"}};
    setLock(definition, LockState::ConChiave, "AAAAAB");
    TBloccaQForm dialog(nullptr, definition, "Esempio");
    work(dialog, [&](QWidget* shown) {
        EXPECT_TRUE(isChecked(shown, "ButtonQueryBloccata"));
        EXPECT_TRUE(isChecked(shown, "ButtonBloccoConChiave"));
        EXPECT_TRUE(child(shown, "Panel2")->isVisible());
        // The wrong key comes first. The checks at the head of the second round then prove that it
        // left both boxes disabled.
        for (const char* key : {"AAAAAC", "AAAAAB"}) {
            EXPECT_FALSE(child(shown, "ButtonQueryBloccata")->isEnabled());
            EXPECT_FALSE(child(shown, "ButtonBloccoConChiave")->isEnabled());
            type(shown, "EditChiave", key);
            click(shown, "ButtonAccettaChiave");
        }
        EXPECT_FALSE(child(shown, "ButtonAccettaChiave")->isEnabled());
        EXPECT_TRUE(child<QLineEdit>(shown, "EditChiave")->isReadOnly());
        takePicture(shown, "query-lock-key");
        // Taking the key off leaves the query locked, but simply: the lock row remains and its
        // condition is empty.
        click(shown, "ButtonBloccoConChiave");
        EXPECT_FALSE(child(shown, "Panel2")->isVisible());
        EXPECT_TRUE(child(shown, "ButtonQueryBloccata")->isEnabled());
        click(shown, "ButtonOK");
    });
    // The wrong key is reported once, and the right one passes in silence.
    EXPECT_THAT(user.read(), ElementsAre("Chiave Errata"));
    EXPECT_EQ(definition, (Definition{{"ID"}, {lockedQuery, Lock}}));
}

TEST_F(QueryDialogs, ARangeOfNumbersIsComparedAsNumbersAndOfTextsAsTexts)
{
    const db::Field number{.name = "CONSUMO", .type = db::FieldType::Float};
    const db::Field words{.name = "VIA"};
    const db::Field date{.name = "DATA", .type = db::FieldType::Date};
    struct Case {
        const db::Field& field;
        QString from;
        QString to;
        bool valid;
    };
    // As numbers 9 comes before 10, as texts "10" comes before "9", so the same pair is valid for
    // one field and refused for the other. Decimals take a comma, and a point between thousands is
    // refused. An empty end leaves the range open, but the other end must still be valid: "dieci"
    // fails although the first edit is empty. A date may lack its year, but 30 February is
    // refused.
    const Case cases[] = {
        {number, "9", "10", true},       {number, "10", "9", false},     {number, "4,5", "10", true},
        {number, "-1", "-0,5", true},    {number, "2,5", "10,25", true}, {number, "1.000", "2000", false},
        {number, "9", "", true},         {number, "", "dieci", false},   {words, "10", "9", true},
        {words, "9", "10", false},       {words, "", "9", true},         {date, "01/02/24", "", true},
        {date, "31/12/24", "1/1", true}, {date, "30/02/24", "", false},
    };
    for (const Case& each : cases) {
        TRangeForm range(nullptr, each.field);
        // Date fields use EditData1 and EditData2, the others Edit1 and Edit2.
        const QString edit = each.field.isDate() ? "EditData" : "Edit";
        const Answer answer = work(range, [&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Range Valori");
            type(dialog, edit + '1', each.from);
            type(dialog, edit + '2', each.to);
            if (each.field.isDate() && each.valid)
                takePicture(dialog, "query-range-dates");
            press(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(answer == Answer::Ok, each.valid) << each.from << " - " << each.to;
        EXPECT_THAT(user.read(),
                    each.valid ? QStringList() : QStringList{"Impostare correttamente i valori del range"});
        if (each.field.isDate() && each.valid) {
            // Whatever was typed, the start comes back as a full date of ten characters, so
            // "01/02/24" gains its century.
            EXPECT_TRUE(text::parseDate(range.from()) && range.from().size() == 10) << range.from();
        }
    }
}

TEST_F(QueryDialogs, OrderingWritesOneDirectionIntoEveryKeyColumn)
{
    using enum db::FieldType;
    const db::Fields fields = {{"ID", Integer}, {"VIA"},        {"CONSUMO", Float},
                               {"DATA", Date},  {"NOTE", Memo}, {"SOCIO", SmallInt}};
    Look look = baseLook(fields);
    // The digits of a stored code are read apart. In 10111 the ten thousands mean descending, the
    // hundreds give position 1 in the sort key and the tens mark a total; the last digit is kept
    // as it is. So 12 is a totalled column outside the key.
    look[0].Raggruppa = ColumnCode::fromStored(12);
    look[2].Raggruppa = ColumnCode::fromStored(10111);
    const Look before = look;
    const auto codes = [&] {
        QList<int> stored;
        for (const ColumnLook& column : look)
            stored << column.Raggruppa.stored();
        return stored;
    };

    TOrdETotForm unchanged(nullptr, fields, look);
    work(unchanged, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Ordinamento e Totali");
        // CONSUMO is missing here because it is already in the key, and NOTE because a memo is not
        // offered for sorting.
        EXPECT_THAT(rowsOf(child<QListWidget>(dialog, "ListBox1")->model()),
                    ElementsAre("ID", "VIA", "DATA", "SOCIO"));
        EXPECT_THAT(rowsOf(child<QListWidget>(dialog, "ListBox2")->model()), ElementsAre("CONSUMO"));
        // The numeric columns are divided between this list, without a total, and the next one,
        // with a total.
        EXPECT_THAT(rowsOf(child<QListWidget>(dialog, "ListBox3")->model()), ElementsAre("SOCIO"));
        EXPECT_THAT(rowsOf(child<QListWidget>(dialog, "ListBox4")->model()), ElementsAre("ID", "CONSUMO"));
        // Descending is preselected because the code of CONSUMO carries it.
        EXPECT_TRUE(child<QAbstractButton>(dialog, "RadioGroup1_1")->isChecked());
        // Moves a field and then leaves through ButtonChiudi, so the look must come out unchanged.
        doubleClickItem(dialog, "ListBox1", "VIA");
        click(dialog, "ButtonChiudi");
    });
    EXPECT_EQ(look, before);

    TOrdETotForm ordering(nullptr, fields, look);
    work(ordering, [](QWidget* dialog) {
        // A double click moves a field to the other list of its pair. CONSUMO leaves the key, then
        // ID and SOCIO enter it in the order they are clicked, and SOCIO also gets a total.
        doubleClickItem(dialog, "ListBox2", "CONSUMO");
        doubleClickItem(dialog, "ListBox1", "ID");
        doubleClickItem(dialog, "ListBox1", "SOCIO");
        doubleClickItem(dialog, "ListBox3", "SOCIO");
        takePicture(dialog, "query-ordering-descending");
        click(dialog, "ButtonAggiorna");
    });
    // ID goes from 12 to 10112: descending, first in the key, total and last digit kept. CONSUMO
    // drops from 10111 to 11, losing position and direction together. SOCIO becomes 10210, second
    // in the key and totalled.
    EXPECT_THAT(codes(), ElementsAre(10112, 0, 11, 0, 0, 10210));

    db::Fields many;
    // One field more than the key can hold, so the last double click is refused with a message and
    // that column keeps an empty code.
    for (int each = 1; each <= longestSortKey + 1; ++each)
        many.push_back({"C" + QString::number(each), Integer});
    Look wide = baseLook(many);
    TOrdETotForm full(nullptr, many, wide);
    work(full, [&](QWidget* dialog) {
        for (const db::Field& field : many)
            doubleClickItem(dialog, "ListBox1", field.name);
        EXPECT_EQ(child<QListWidget>(dialog, "ListBox2")->count(), longestSortKey);
        click(dialog, "ButtonAggiorna");
    });
    EXPECT_EQ(wide.back().Raggruppa, ColumnCode());
    // Positions count from 1 while the list counts from 0, so the last accepted column holds the
    // highest position.
    EXPECT_EQ(wide[longestSortKey - 1].Raggruppa.keyPosition, longestSortKey);
    EXPECT_THAT(user.read(), ElementsAre("Attenzione: Troppi campi in Chiave di ordinamento"));

    // A stored code may be descending outside the key.
    Look stored = baseLook(fields);
    // Here the ten thousands are set but the hundreds are zero: a direction without a place in the
    // key, which must still select descending.
    stored[1].Raggruppa = ColumnCode::fromStored(10002);
    TOrdETotForm reopened(nullptr, fields, stored);
    work(reopened, [](QWidget* dialog) {
        EXPECT_TRUE(child<QAbstractButton>(dialog, "RadioGroup1_1")->isChecked());
        click(dialog, "ButtonChiudi");
    });
}

TEST_F(QueryDialogs, ConfirmingTheVisibleFieldsKeepsEveryFieldInUseWhole)
{
    // More than 300 characters long, so a condition cut short on its way through the dialog would
    // be noticed.
    const QString longCondition = "(VIA <> '" + QString(300, u'x') + "')";
    const Definition joinedRows = {{"SOCI = A", RightJoin}, {"A.ID", Link, "SOCIO"}, {"A.NOME"}};
    Definition definition =
        Definition{{"ID", StoredShown}, {"SOCIO", Hidden}, {"VIA", Hidden, longCondition}} + joinedRows;
    TIBCamVisForm editor(nullptr, definition, engine, "Esempio");
    work(editor, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Elaborazione Campi Visibili - Ditta: Esempio");
        EXPECT_THAT(rowsOf(child<QTreeWidget>(dialog, "DBGrid1")->model()),
                    ElementsAre("VENDITE||0", "SOCI|A|0"));
        // Marks VENDITE, the table whose fields the next click lists.
        markRow(dialog, "DBGrid1", 0);
        click(dialog, "ButtonMostraCampi");
        // The number after a field tells how it is used: 0 not at all, 1 as a plain row, 2 with
        // something to preserve, here the stored kind of ID or the condition of VIA. The table's
        // own heading carries 9.
        EXPECT_THAT(rowsOf(child<QTreeWidget>(dialog, "DBGrid2")->model()),
                    ElementsAre("VENDITE|9", "ID|2", "SOCIO|1", "VIA|2", "CONSUMO|0", "PREZZO|0", "DATA|0",
                                "NOTE|0", "Set|0", "VALUE|0"));
        click(dialog, "ButtonTuttoVis");
        // Clears the fields marked 1, so SOCIO leaves the definition, while ID and VIA stay
        // because they are marked 2.
        click(dialog, "ButtonTuttoInvis");
        // Row 6 is DATA, counting the heading as row 0, and it is added. Row 1 is ID, and the key
        // must not change a field marked 2.
        markRow(dialog, "DBGrid2", 6);
        markRow(dialog, "DBGrid2", 1);
        takePicture(dialog, "query-visible-fields-in-use");
        click(dialog, "ButtonAggiorna");
    });
    // The rows of the joined table follow unchanged, since just the fields of VENDITE were edited.
    EXPECT_EQ(definition,
              Definition({{"ID", StoredShown}, {"VIA", Hidden, longCondition}, {"DATA", Hidden}}) +
                  joinedRows);
}

TEST_F(QueryDialogs, TheJoinEditorAddsFilteredTablesAndEveryJoinCanBeRemoved)
{
    const Definition rightJoin = {{"SOCIO"}, {"SOCI = A", RightJoin}, {"A.ID", Link, "SOCIO"}, {"A.AREA"}};
    Definition definition = rightJoin;
    TIBAggForm editor(nullptr, definition, engine, "Esempio");
    work(editor, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Aggiungi tabella - Ditta: Esempio");
        // A name that matches no table is quoted back in the message, and the join panel stays
        // hidden.
        type(dialog, "EditNomeTabella", "AREE B,");
        press(dialog, Qt::Key_Return);
        EXPECT_FALSE(child(dialog, "PanelJoin")->isVisible());
        // Lower case finds the table too. The new join is named B, as A is already taken.
        type(dialog, "EditNomeTabella", "aree");
        auto* queryFields = child<QComboBox>(dialog, "EditNomeCampiTabPrincipale");
        queryFields->setCurrentIndex(queryFields->findText("A.AREA"));
        // The second click repeats the same pair of fields, and the result must still hold one
        // link row.
        click(dialog, "ButtonAggiungiAllaTab");
        click(dialog, "ButtonAggiungiAllaTab");
        // Row 1 is NOME, which becomes the shown field B.NOME.
        markRow(dialog, "DBGrid2", 1);
        click(dialog, "RadioModalitaJoin_2");
        click(dialog, "ButtonRiporta");
    });
    // The third join mode writes a left join whose header carries "P" as its condition. Its link
    // goes to a field of the other joined table, not to the main one.
    const Definition filtered = {{"AREE = B", LeftJoin, "P"}, {"B.ID", Link, "A.AREA"}, {"B.NOME"}};
    EXPECT_EQ(definition, rightJoin + filtered);
    EXPECT_THAT(user.read(), ElementsAre("Tabella \"AREE B,\" non trovata"));

    // AREE goes first because its link uses A.AREA. While it is there, the join of SOCI has
    // another one depending on it.
    for (const char* header : {"AREE = B", "SOCI = A"}) {
        TEliminaForm remover(nullptr, definition);
        work(remover, [&](QWidget* dialog) {
            auto* tables = child<QComboBox>(dialog, "EditNomeTabella");
            // True on the first round only, when both joins are still there to be listed.
            if (definition.size() > rightJoin.size()) {
                EXPECT_THAT(rowsOf(tables->model()), ElementsAre("SOCI = A", "AREE = B"));
                takePicture(dialog, "query-remove-join");
            }
            tables->setCurrentIndex(tables->findText(header));
            click(dialog, "OKBtn");
        });
        // The chosen join must exist before it is dereferenced below, so its absence ends the
        // test.
        ASSERT_TRUE(remover.join());
        EXPECT_FALSE(isLinkedTo(definition, *remover.join()));
        // Takes away the header together with the link and the fields of that table; after both
        // rounds just SOCIO is left.
        removeJoin(definition, *remover.join());
    }
    EXPECT_EQ(definition, Definition{{"SOCIO"}});
}

TEST_F(QueryDialogs, FormulasAndYearsNeedWhatTheyAreMadeOf)
{
    // The field is preset but no formula is chosen, so OK is refused and the dialog ends as
    // cancelled.
    TFormuleForm formula(nullptr, {"ID", "VIA"}, "VIA");
    EXPECT_EQ(work(formula,
                   [](QWidget* dialog) {
                       EXPECT_EQ(textOf(dialog, "EditNomiCampi"), "VIA");
                       click(dialog, "OKBtn");
                   }),
              Answer::Cancel);
    EXPECT_THAT(user.read(), ElementsAre("Formula non impostata!"));

    // No field is picked in the steps, so the condition is built on DATA, the first of the two
    // offered.
    TRaggMesiForm year(nullptr, {"DATA", "A.DATA"});
    EXPECT_EQ(work(year,
                   [](QWidget* dialog) {
                       type(dialog, "EditNomeCampoRisposta", "Periodo");
                       click(dialog, "RadioGroup1_0");
                       click(dialog, "OKBtn");
                   }),
              Answer::Ok);
    EXPECT_EQ(year.condition(), "(EXTRACT (YEAR from DATA)) AS Periodo");
}

TEST_F(QueryDialogs, SmallDialogsCheckWhatIsTypedAndAddUpTheAnswer)
{
    TWyxIn1Form value(nullptr);
    work(value, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Dialog");
        // The apostrophe has to survive being put into a condition: the query run below must find
        // the row and not break on the quote.
        type(dialog, "Edit1", "Piazza D'ORO");
        takePicture(dialog, "query-value");
        press(dialog, Qt::Key_Return);
    });
    EXPECT_THAT(answerTo({{"ID"}, {"VIA", Hidden, valueCondition("VIA", {}, value.Edit1->text())}}),
                ElementsAre("2"));

    TWyxDataForm date(nullptr);
    work(date, [](QWidget* dialog) {
        // The empty text and the impossible day are refused and leave the dialog open for the next
        // try. The third date is accepted and comes back with its full year.
        for (const char* typed : {"", "30/02/24", "01/02/24"}) {
            type(dialog, "EditData1", typed);
            click(dialog, "OKBtn");
        }
    });
    EXPECT_EQ(date.EditData1->text(), "01/02/2024");

    TEditCondForm condition(nullptr, "(ID=1)");
    work(condition, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "EDITAZIONE CONDIZIONE QUERY");
        takePicture(dialog, "query-condition");
        // The text "(ID=1)" has 6 characters, so adding the limit less 5 makes it exactly one too
        // long. The first OK is refused, Backspace removes the extra character, and the second OK
        // passes at the limit itself.
        QTest::keyClicks(child(dialog, "Memo1"), QString(longestCondition - 5, u' '));
        click(dialog, "ButtonOK");
        QTest::keyClick(child(dialog, "Memo1"), Qt::Key_Backspace);
        click(dialog, "ButtonOK");
    });
    EXPECT_EQ(condition.condition().size(), longestCondition);
    EXPECT_THAT(user.read(), ElementsAre("Data non valida", "Data non valida",
                                         "La condizione non può superare i 1024 caratteri"));

    TListTabForm tables(nullptr, engine.joinableTables());
    work(tables, [](QWidget* dialog) {
        takePicture(dialog, "query-tables");
        // The double click both chooses the table and closes the dialog, so no OK follows.
        doubleClickItem(dialog, "ListBox1", "SOCI");
    });
    EXPECT_EQ(tables.table(), "SOCI");

    const auto sumOfConsumption = [&] {
        // Runs the query first, because the dialog adds up the answer this leaves in the fixture.
        answerTo({{"ID"}, {"VIA"}, {"CONSUMO"}});
        TSommaForm sum(nullptr, answer);
        work(sum, [](QWidget* dialog) {
            // Text columns can't be added up, so VIA is not offered and CONSUMO stands at index 1.
            EXPECT_THAT(rowsOf(child<QComboBox>(dialog, "EditCampi")->model()), ElementsAre("ID", "CONSUMO"));
            child<QComboBox>(dialog, "EditCampi")->setCurrentIndex(1);
            takePicture(dialog, "query-sum");
            click(dialog, "SpeedButton1");
            click(dialog, "OKBtn");
        });
    };
    sumOfConsumption();
    // With every value at zero the same steps are run again: the total then shows as an empty
    // text, where the first run gives "14,80" with a comma and two decimals.
    sql("update VENDITE set CONSUMO = 0");
    sumOfConsumption();
    EXPECT_THAT(user.read(), ElementsAre("14,80", ""));
}

} // namespace
} // namespace torvi::test

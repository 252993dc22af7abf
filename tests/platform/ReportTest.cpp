/*
 * Follows a report from its formulas and project text to composed pages, preview, printing and
 * editing. Formulas are tested as text through evaluated(), without any printer. The fixture
 * composes a small document with a header and a list, and the tests read the resulting PDF back as
 * words per page. Dialogs run until they are closed, so a test registers what to do in them before
 * it opens them.
 */
#include "platform/files/Files.h"
#include "platform/report/Composer.h"
#include "platform/report/ListProject.h"
#include "platform/report/Preview.h"
#include "platform/report/ProjectEditor.h"
#include "support/CompanyTest.h"
#include "support/Printouts.h"
#include "support/Widgets.h"

#include <QPrinter>

namespace torvi::test {
namespace {

using namespace report;

// Evaluates a formula on page 2 of 11. Importo exists both as field and as variable with different
// values, so the result tells which set is searched first.
QString evaluated(const QString& source)
{
    const Values fields(
        db::Params{{"Importo", -1234.565}, {"Totale.N", 3}, {"a ]b", "x"}, {"Vuoto", db::null}, {"Maß", 38}});
    const Values variables(db::Params{{"Titolo", "Pelli"}, {"Importo", 0}});
    return Expression(source).evaluate({fields, variables, 2, 11}).text();
}

TEST(ReportFormula, GivesItsText)
{
    // IMPORTO gives -1234.565 rounded to -1.234,57, so fields win over variables and case is
    // ignored. Str$ and Fstr$ pad to their width: 2 in two places is " 2", and 3 + 1 in "--&" is "
    // 4". Comparisons yield 1 or 0, and a null counts as equal to an empty text. The chain of
    // 50000 ones plus page 2 gives 50002 and must not exhaust the stack. The last two cases turn
    // plain text and an awkward field name into formulas that give them back.
    const std::pair<QString, QString> cases[] = {
        {R"("Pag. "+Page$()+" di "+TotalPages$())", "Pag. 2 di 11"},
        {R"("Pagina n° "+str$(Page(),2,0))", "Pagina n°  2"},
        {R"(Fstr$(IMPORTO,"---,---,---,--&.##",1))", "-1.234,57"},
        {R"(Fstr$(Totale.N + 1,"--&"))", "  4"},
        {R"(Fstr$(Vuoto,"--&.##",1))", ""},
        {"titolo = 'Pelli'", "1"},
        {"Page() <> 2", "0"},
        {"Maß+1", "39"},
        {QString("1+").repeated(50'000) + "Page()", "50002"},
        {"Vuoto <> \"\"", "0"},
        {Expression::sourceOfText("12\" \"+Titolo+\"\r[x]"), "12\" \"+Titolo+\" [x]"},
        {Expression::sourceOfField("a ]b"), "x"}};
    for (const auto& [source, text] : cases)
        EXPECT_EQ(evaluated(source), text) << source;
}

TEST(ReportFormula, TellsWhatIsWrong)
{
    // Syntax errors, unknown functions and a wrong number of arguments show up on construction,
    // before any values are known. A missing field, as below, can be noticed only on evaluation.
    for (const char* source : {"\"aperta", "Titolo +", "Titolo Titolo", "Ignota()", "Page(1)", "Str$(1"})
        EXPECT_EQ(errorOf([&] { Expression{source}; }), QString("Formula non valida: ") + source);
    // Nesting this deep has to end in the ordinary message, not in a stack overflow.
    EXPECT_THAT(errorOf([] { evaluated(QString("Str$(").repeated(100'000)); }),
                HasText("Formula non valida"));
    EXPECT_EQ(errorOf([] { evaluated("Manca"); }), "Il report usa il campo MANCA, che non esiste");
}

TEST(ReportProject, IsRefusedWhenItCannotBePrinted)
{
    const std::pair<QString, const char*> cases[] = {
        {"ciao", "non è un report valido"},
        {"[Object]\n[Lines]\n{\n[Object]", "riga 4"},
        {"[Object]\n}", "riga 2"},
        {QString("[A]\n{\n").repeated(100'000), "Troppe sezioni annidate"},
        {"[Layout]\nxSize=largo", "xSize=largo"}};
    for (const auto& [text, message] : cases)
        EXPECT_THAT(errorOf([text] { readListProject(Section::parse(text)); }), HasText(message));
}

class Report : public CompanyTest {
protected:
    /// Room for the header and five lines.
    static Document composed(const QStringList& notes)
    {
        // Builds a line with a single wrapping column, used for the heading and for the record.
        const auto line = [](const char* source) {
            return Line{{{.width = 30, .content = {Expression(source), {.wraps = true}}}}};
        };
        Composer composer(
            {.table = {{10, 20, 100, 35}, {line("'Note'")}, {line("Nota")}},
             .texts = {{{10, 5, 100, 6}, {{Expression("Titolo + Page$() + '/' + TotalPages$()")}}}}});
        composer.beginPage(db::Params{{"Titolo", "P"}});
        // A note is one record, and the composer decides where it goes. The header prints the
        // total number of pages, which is known only once finish() has been reached.
        for (const QString& note : notes)
            composer.add(db::Params{{"Nota", note}});
        return composer.finish("Prova");
    }

    static QStringList words(const QString& pdf)
    {
        QStringList pages = pdfPages(pdf);
        // Collapses line breaks and runs of spaces, so that the comparison does not depend on how
        // the PDF lays out its text.
        for (QString& page : pages)
            page = page.simplified();
        return pages;
    }

    const QString pdf = installation.path("report.pdf");
};

TEST_F(Report, KeepsARecordTogetherUnlessNoPageHoldsIt)
{
    // After a to d there is no room for the three lines of e, which move together to page 2. The
    // nine-line record fits on no page: it starts on a fresh one and is split after 7, and "fine"
    // follows its rest. Both CR LF and LF break a line.
    const Document document =
        composed({"a", "b", "c", "d", "e1\r\ne2\r\ne3", "1\n2\n3\n4\n5\n6\n7\n8\n9", "fine"});
    saveNextPreview(user, pdf);
    showPreview(document);
    EXPECT_THAT(words(pdf), ElementsAre("P1/4 Note a b c d", "P2/4 Note e1 e2 e3", "P3/4 Note 1 2 3 4 5 6 7",
                                        "P4/4 Note 8 9 fine"));
}

TEST_F(Report, ThePreviewTurnsItsPages)
{
    // Pages are counted from 0, so -1 means that nothing has been painted.
    int painted = -1;
    onNextDialog([&](QWidget* preview) {
        for (const auto& [key, page] :
             {std::pair{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 1}, {Qt::Key_PageUp, 0}}) {
            // The second PageDown stays on the last page. grab() forces the painting at once, so
            // that painted is up to date for the check.
            press(preview, key);
            preview->grab();
            EXPECT_EQ(painted, page);
        }
        // Closes the dialog, without which showPreview() would not return.
        press(preview, Qt::Key_Escape);
    });
    showPreview({.pageCount = 2, .paint = [&](QPainter&, int page) { painted = page; }});
}

TEST_F(Report, PrintsTheChosenPages)
{
    const Document document = composed(QString("a b c d e f g h i j k").split(u' '));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(pdf);
    setUpPrinter(printer, document);
    // Eleven records at five a page make three pages, so the range 2 to 9 ends at page 3. The
    // header still counts the whole document.
    printer.setFromTo(2, 9);
    print(document, printer);
    EXPECT_THAT(words(pdf), ElementsAre("P2/3 Note f g h i j", "P3/3 Note k"));
}

TEST_F(Report, TheEditorSavesOnlyWhatCanBePrinted)
{
    const QString project = installation.write("prova.lst", "'\xe8'\r\n");
    // Saving a text with an open quote shows the error and keeps the editor open. Cancelling then
    // asks for confirmation, and the prepared answer No returns to the text. After the correction
    // the preview and the saving both succeed.
    onNextDialog([&](QWidget* editor) {
        EXPECT_EQ(textOf(editor, "MemoProgetto"), "'è'\n");
        type(editor, "MemoProgetto", "'più");
        click(editor, "ButtonSalva");
        user.willAnswer(ui::Answer::No);
        click(editor, "ButtonAnnulla");
        type(editor, "MemoProgetto", "'più'");
        press(editor, Qt::Key_Return);
        saveNextPreview(user, pdf);
        click(editor, "ButtonAnteprima");
        click(editor, "ButtonSalva");
    });
    // The function given here turns the text into a document. It throws on an invalid formula, and
    // that message is what the user gets to read.
    editProject(project, "Prova", [](const QString& text) { return composed({evaluated(text)}); });
    EXPECT_THAT(user.read(), ElementsAre("Formula non valida: 'più", "Abbandonare le modifiche al report?"));
    // The file keeps its own encoding and line ends: ù is the byte F9 of Windows-1252, and the
    // editor's \n is written as \r\n.
    EXPECT_EQ(files::read(project), "'pi\xf9'\r\n");
    EXPECT_THAT(words(pdf), ElementsAre("P1/1 Note più"));
}

} // namespace
} // namespace torvi::test

/*
 * Prints answers in the three kinds the options dialog offers and checks the resulting text lines,
 * list projects and PDF pages. A print passes through up to three windows: the options, for kinds
 * 0 and 1 a page range, and a preview that is saved as a PDF. The steps for a window must
 * therefore be registered before the click that opens it, in the order the windows appear. Answer,
 * look and printer are shared by the fixture, while the last project used lies in
 * Report/QZVTemp.lst, where tests read or overwrite it.
 */
#include "platform/dataset/MemoryDataset.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"
#include "query/print/AnswerPrinter.h"
#include "query/print/ListProjects.h"
#include "support/CompanyTest.h"
#include "support/PrintServer.h"
#include "support/Printouts.h"
#include "support/Widgets.h"

#include <QRegularExpression>
#include <QSpinBox>

namespace torvi::test {
namespace {

using namespace query;
using enum db::FieldType;

class Print : public CompanyTest {
protected:
    void SetUp() override { activate(&window); }

    // Appends numbered records and totals the columns QTA and IMPORTO. The amounts are multiples
    // of 10.25, so the totals can be worked out: for 130 records 130 * 131 / 2 = 8515 and 8515 *
    // 10.25 = 87278.75. The last record appended stays current, so a following updateRow() changes
    // that one.
    void addRecords(int count)
    {
        for (int number = 1; number <= count; ++number)
            answer.appendRow({{"CODICE", "ART" + text::zeroFilled(number, 3)},
                              {"TIPORIGA", "tè€"},
                              {"QTA", number},
                              {"IMPORTO", number * 10.25}});
        look[2].Raggruppa.total = true;
        look[3].Raggruppa = {.total = true, .grouping = Grouping::TwoDecimals};
    }

    /// Each line of the text print as "page:text".
    QStringList pagedLines(const TextPaging& paging, bool fullMemos = false)
    {
        TGenTabStForm tables(installation.folder("lavoro"), paging, TextLines(answer, look, fullMemos));
        QStringList lines;
        for (const db::Record& line : db::Rows(tables.TabRigheT))
            lines << line.text("NumeroPagina") + u':' + line.text("Descrizione");
        return lines;
    }

    void withOptions(
        int kind, std::function<void(QWidget*)> steps = [](QWidget*) {})
    {
        // Everything is captured by copy because the steps run when the dialog opens, after this
        // function has returned.
        onNextDialog([=](QWidget* dialog) {
            click(dialog, "RadioGroup1_" + QString::number(kind));
            steps(dialog);
            takePicture(dialog, "print-options-" + QString::number(kind));
            click(dialog, "OKBtn");
        });
    }

    void pressPrint() { printer.ButtonStampaClick({answer, look, "MERCE"}); }

    // Presses print and returns the text of the pages. The options dialog comes first, so
    // withOptions() must have been called before this; the steps for the range are added here,
    // behind it.
    QStringList printedPages(int kind)
    {
        const QString pdf = installation.path(text::format("print-%d.pdf", kind));
        if (kind < 2)
            onNextDialog([](QWidget* range) { click(range, "ButtonAvvia"); });
        saveNextPreview(user, pdf);
        pressPrint();
        return pdfPages(pdf);
    }

    QString project() const { return text::fromWindows1252(files::read("Report/QZVTemp.lst")); }

    // The tests address the look by these positions: 0 CODICE, 1 TIPORIGA, 2 QTA, 3 IMPORTO, 4
    // NOTE.
    db::MemoryDataset answer{
        {{"CODICE", Text, 8}, {"TIPORIGA", Text, 3}, {"QTA", Integer}, {"IMPORTO", Float}, {"NOTE", Memo}}};
    // Built from the fields of answer, so it must stay declared after it.
    Look look = baseLook(answer.fields());
    QWidget window;
    AnswerPrinter printer{&window, {installation.path(), installation.folder("lavoro"), "Esempio"}};
};

TEST_F(Print, TextPagesHaveHeadingsFooterAndWholeNumbers)
{
    addRecords(2);
    answer.updateRow({{"IMPORTO", 1234.5}, {"NOTE", "uno due tre\n\nfine"}});
    look[0].Dim = 4;
    look[1].Vis = false;
    // Both numbers ask for 3 characters, but IMPORTO comes out 8 wide, as its total 1.244,75
    // needs, for a cut number would mislead. CODICE is text and is cut to ART0.
    look[2].Dim = look[3].Dim = 3;
    look[2].Pos = 9;
    look[4].Dim = 8;
    const QString headings = "|CODI|IMPORTO |NOTE    |QTA|", rule(headings.size(), u'-');
    // Twelve lines hold five of heading, five of body, a rule and the footer. The two records fill
    // the body of page 1 with their 1 + 4 lines, the memo being wrapped at 8 characters, so the
    // totals move to page 2, which is padded to the same length.
    EXPECT_THAT(pagedLines({"Titolo", "Nota", 12}, true),
                ElementsAre("1:Titolo", "1:Nota", "1:", "1:" + headings, "1:" + rule,
                            "1:|ART0|   10,25|        |1  |", "1:|ART0|1.234,50|uno due |2  |",
                            "1:|    |        |tre     |   |", "1:|    |        |        |   |",
                            "1:|    |        |fine    |   |", "1:" + rule, "1:Pagina N° 1", //
                            "2:Titolo", "2:Nota", "2:", "2:" + headings, "2:" + rule, "2:" + rule,
                            "2:|    |1.244,75|        |3  |", "2:|    |        |        |   |",
                            "2:|    |        |        |   |", "2:|    |        |        |   |", "2:" + rule,
                            "2:Pagina N° 2"));

    // Without the full memo the body is two records, a rule and the totals: 5 + 4 + 2 = 11 lines,
    // and no second page may follow.
    EXPECT_EQ(pagedLines({.linesPerPage = 11}).last(), "1:Pagina N° 1") << "a page that is just full";
    // Even a page length of 0 must come to an end, here with the totals on page 5.
    EXPECT_THAT(pagedLines({.linesPerPage = 0}).last(), HasText("5:|    |1.244,75|"));
    // Without a footer the page is still filled up to its 20 lines.
    EXPECT_EQ(pagedLines({.linesPerPage = 20, .numbered = false}).size(), 20);
}

TEST_F(Print, AnEmptyAnswerStillPrintsItsTotalsAsEmptyCells)
{
    look[3].Raggruppa = {.total = true, .grouping = Grouping::TwoDecimals};
    look[4].Vis = false;
    const QStringList lines = pagedLines({"Titolo", "Nota", 10});
    const QString rule = lines[4], blank = "1:|        |        |           |               |";
    // The rule over the totals, their line of blanks, one filler line and the footer, on the one page.
    EXPECT_THAT(lines, ElementsAre("1:Titolo", "1:Nota", "1:", HasText("|CODICE"), rule, rule, blank, blank,
                                   rule, "1:Pagina N° 1"));
}

TEST_F(Print, TheLinesEndCutsATextButDropsANumber)
{
    addRecords(1);
    look[0].Dim = 130;
    EXPECT_EQ(pagedLines({})[3], "1:|" + QString("CODICE").leftJustified(130) + "|TIPO");
    look[1].Vis = false;
    EXPECT_EQ(pagedLines({})[3], "1:|" + QString("CODICE").leftJustified(130) + "|");
}

TEST_F(Print, ProjectsHoldTheColumnsThatFitThePage)
{
    const db::Fields fields = {
        {"A", Text, 2}, {"PREZZO", Decimal, 0, 4}, {"NOTE", Memo}, {"OLTRE", Text, 44}};
    Look columns = baseLook(fields);
    columns[1].Raggruppa.total = true;
    CreaFileLSTAvanzato("Report/QZVTemp.lst", fields, columns, {.numberedPages = false, .fullMemos = true});
    // The file has CRLF line ends and the raw string has LF, so the returns are removed first. The
    // list ends after NOTE: OLTRE, 44 characters wide, has no room on the upright page, and
    // PREZZO's four decimals show in its picture.
    EXPECT_THAT(project().remove(u'\r'), HasText(R"lst( [Columns]
  {
  ,Width=20000,Separator=TRUE,SepWidth=0,Expression=TRUE,Space=(1000,500,1000,500),bRTF=FALSE,Text=¨A¨
  ,Width=30000,Align=2,Separator=TRUE,SepWidth=0,Expression=TRUE,Space=(1000,500,1000,500),bRTF=FALSE,Text=¨Fstr$(PREZZO,"---,---,---,--&.####",1)¨
  ,Width=60000,Separator=TRUE,Fit=1,SepWidth=0,Expression=TRUE,Space=(1000,500,1000,500),bRTF=FALSE,Text=¨NOTE¨
  Frame0=,Show=TRUE,Width=0,SpaceOut=0
)lst"));
    for (
        const char* lines :
        {"\r\n Font={(8,0,0),8,-16,0,0,0,400,0,0,0,0,0,0,0,0,Arial}\r\n",
         "Expression=TRUE, Font={(8,0,0),8,-11,0,0,0,700,0,0,0,0,3,2,1,34,Arial},Space=(1000,500,1000,500),bRTF=FALSE,Text=¨Fstr$(Totale.PREZZO,",
         " Sum50=@Sum50;F;\r\n[Layer]\r\n", " User50=@User50\r\n User51=@Utente01\r\n"})
        EXPECT_THAT(project(), HasText(lines));
    EXPECT_EQ(project().count("[Object]"), 3);

    CreaFileLSTAvanzato("Report/QZVTemp.lst", fields, columns, {.landscape = true, .totalsLine = false});
    // The wider landscape page has room for OLTRE, which then appears twice in the project.
    EXPECT_EQ(project().count("OLTRE"), 2);
    EXPECT_EQ(project().count("[Object]"), 4);
}

TEST_F(Print, EveryKindPrintsEachRecordOnceAndThenTheTotals)
{
    addRecords(130);
    answer.updateRow({{"NOTE", "Una nota tanto lunga da non stare in una sola riga della colonna: termine"}});
    // Printing runs through all records, and the one that was current must be current again at the
    // end.
    answer.moveTo(7);
    // Kind 0 has to come first: it sets the note and the full memos, and the later kinds expect
    // both without setting them, because the options are remembered between prints.
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        withOptions(kind, [kind](QWidget* dialog) {
            if (kind > 0)
                return;
            type(dialog, "EditNoteDefault", "Per l'ufficio");
            click(dialog, "CheckStampaMemoEstesi");
        });
        const QStringList pages = printedPages(kind);
        ASSERT_GE(pages.size(), 3);
        for (int page = 0; page < pages.size(); ++page) {
            const QString text = pages[page].simplified();
            EXPECT_THAT(text,
                        testing::AllOf(HasText("Ditta: Esempio Tabella: MERCE"), HasText("Per l'ufficio"),
                                       HasText("IMPORTO"), HasText(text::format("° %d", page + 1))));
        }
        const QString all = pages.join(u'\n');
        for (int number = 1; number <= 130; ++number)
            EXPECT_EQ(all.count("ART" + text::zeroFilled(number, 3)), 1) << number;
        EXPECT_EQ(all.count("tè€"), 130);
        // The dot also matches line breaks here, so the memo's last word must come before the
        // totals. The point in 8.515 is optional, and the bars between columns appear in the text
        // print only.
        EXPECT_TRUE(pages.last().contains(QRegularExpression(R"((?s)termine.*8\.?515[ |]+87\.278,75)")))
            << pages.last();
    }
    EXPECT_THAT(user.read(), IsEmpty());
    EXPECT_EQ(answer.currentRow(), 7);
}

TEST_F(Print, AnEditedProjectServesForOnePrint)
{
    // The temporary project is overwritten by another print, yet the edited heading must reach
    // this one. The next print starts from a new project and has QTA again.
    addRecords(1);
    withOptions(0, [](QWidget* dialog) {
        click(dialog, "ButtonEditReport");
        CreaFileLSTStandard("Report/QZVTemp.lst", QFont("Arial", 8)); // somebody else prints meanwhile
    });
    onNextDialog([](QWidget* designer) {
        auto* text = child<QPlainTextEdit>(designer, "MemoProgetto");
        // The quotes inside the marks make this the heading's fixed text, so the expression that
        // prints the field stays as it is.
        text->setPlainText(text->toPlainText().replace("¨\"QTA\"¨", "¨\"Paia\"¨"));
        click(designer, "ButtonSalva");
    });
    EXPECT_THAT(printedPages(0), ElementsAre(HasText("Paia")));
    withOptions(0);
    EXPECT_THAT(printedPages(0), ElementsAre(HasText("QTA")));
}

// No record is added, and the options are cancelled after the designer. The PDF can therefore come
// only from the designer's own preview, which shows a sample line.
TEST_F(Print, AfterASimplePrintItsProjectCanBeDesigned)
{
    withOptions(1);
    printedPages(1);
    TFile::Copy("Report/QZVTemp.lst", "Report/MIO.lst");
    onNextDialog([](QWidget* dialog) {
        click(dialog, "RadioGroup1_0");
        type(dialog, "EditNomeReport", "MIO");
        click(dialog, "ButtonEditReport");
        click(dialog, "CancelBtn");
    });
    onNextDialog([](QWidget* designer) {
        click(designer, "ButtonAnteprima");
        click(designer, "ButtonSalva");
    });
    saveNextPreview(user, installation.path("sample.pdf"));
    pressPrint();
    EXPECT_THAT(pdfPages(installation.path("sample.pdf")), ElementsAre(HasText("Riga di prova")));
}

TEST_F(Print, TheChosenPagesGoStraightToThePrinter)
{
    const PrintServer server;
    // The field name has a dot and a space, which the project's expressions must cope with.
    db::MemoryDataset rows{{{"N. paia", Integer}}};
    for (int number = 0; number < 130; ++number)
        rows.appendRow({{"N. paia", 7000 + number}});
    const ListContent content{rows, baseLook(rows.fields())};
    CreaFileLSTAvanzato("Report/MIO.lst", rows.fields(), content.look, {});
    onNextDialog([](QWidget* range) {
        // Only the first page is changed, so the range runs from 3 to the end. The job must hold
        // that single page, with the last row, 7000 + 129 = 7129, and its own number 3.
        child<QSpinBox>(range, "SpinPrimaPagina")->setValue(3);
        click(range, "ButtonAvvia");
    });
    StampaReportLstAvanzato(&window, PrintMode::Printer, "Report/MIO.lst", content);
    EXPECT_THAT(pdfPages(installation.write("job.pdf", server.printed(1).front())),
                ElementsAre(testing::AllOf(HasText("7129"), HasText("Pagina n° 3"))));
}

TEST_F(Print, AQueueThatRefusesTheJobIsAnErrorThatNamesThePrinter)
{
    // The refusal must come out as an exception whose text names the queue, not as a print that
    // seems to have worked.
    const PrintServer server;
    server.reject("Etichette");
    db::MemoryDataset rows{{{"N. paia", Integer}}};
    rows.appendRow({{"N. paia", 7000}});
    const ListContent content{rows, baseLook(rows.fields())};
    CreaFileLSTAvanzato("Report/MIO.lst", rows.fields(), content.look, {});
    onNextDialog([](QWidget* range) { click(range, "ButtonAvvia"); });
    EXPECT_EQ(
        errorOf([&] { StampaReportLstAvanzato(&window, PrintMode::Printer, "Report/MIO.lst", content); }),
        "Impossibile stampare su \"Etichette\":\rla coda non accetta stampe");
}

TEST_F(Print, RefusesReportsThatAreMissingUnfitOrElsewhere)
{
    const auto printNamed = [&](int kind, const QString& name) {
        withOptions(kind, [name](QWidget* dialog) { type(dialog, "EditNomeReport", name); });
        pressPrint();
    };
    addRecords(1);
    // This project prints totals, and the look is then reset to one without them, so the report no
    // longer suits the query. It is found although the name is typed in small letters.
    CreaFileLSTAvanzato("Report/CONTOTALI.lst", answer.fields(), look, {});
    look = baseLook(answer.fields());
    printNamed(0, "contotali");
    // Only kind 0 offers a standard layout in place of a missing report; the other two stop with a
    // message of their own.
    user.willAnswer(ui::Answer::No);
    printNamed(0, "manca");
    printNamed(1, "manca");
    printNamed(2, "manca");
    EXPECT_THAT(user.read(), ElementsAre(HasText("non è un report valido per questa query"),
                                         "Report di tipo LST non trovato. Stampo con tracciati standard?",
                                         HasText("manca.lst non trovato, impossibile continuare"),
                                         "ATTENZIONE: directory bin errata o CRW non inizializzato"));

    // A file outside Report leaves the name as it was, "manca" from the last print, while one
    // inside it is entered without path and extension. A typed path is refused on OK with the
    // dialog still open, so it has to be cancelled, and cancelling stores nothing.
    onNextDialog([&](QWidget* dialog) {
        user.willType(installation.write("altrove/mio.rpt"));
        click(dialog, "ButtonSfoglia");
        EXPECT_EQ(textOf(dialog, "EditNomeReport"), "manca");
        user.willType(installation.path("Report/TEXT.RPT"));
        click(dialog, "ButtonSfoglia");
        EXPECT_EQ(textOf(dialog, "EditNomeReport"), "TEXT");
        type(dialog, "EditNomeReport", "..\\altrove\\mio");
        click(dialog, "OKBtn");
        click(dialog, "CancelBtn");
    });
    pressPrint();
    EXPECT_THAT(user.read(), ElementsAre(HasText("Sono ammessi report presenti nella directory"),
                                         HasText("senza percorso")));
    EXPECT_EQ(PrintOptions::load("Esempio").ReportQuery, "manca");
}

} // namespace
} // namespace torvi::test

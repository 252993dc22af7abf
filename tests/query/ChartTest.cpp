/*
 * Works the chart dialog over a small answer held in memory and reads the resulting chart windows
 * back as text. The fixture fills the answer and opens the dialog; helpers pick the fields with
 * the keyboard, draw a chart and list its categories and bars. The tests cover refused input, the
 * work tables behind the windows, the shortening of long names and the chart types in both
 * orientations. Fields have to be chosen before a type is drawn, or the dialog answers with a
 * message and no window.
 */
#include "platform/dataset/MemoryDataset.h"
#include "platform/files/Files.h"
#include "query/chart/Grafico.h"
#include "query/print/ChartWindow.h"
#include "query/print/WorkTable.h"
#include "support/CompanyTest.h"
#include "support/Printouts.h"
#include "support/Widgets.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>

namespace torvi::test {
namespace {

using namespace query;
using enum db::FieldType;

class Chart : public CompanyTest {
protected:
    void SetUp() override
    {
        // The repeated article shows whether rows are added up: its 800 and 100 pairs make one bar
        // of 900 when grouped and two bars when not. RESI is a tenth of the pairs, so 1200 gives
        // 120.
        for (auto [article, pairs, waste] : {std::tuple{"Tracolla in vitello martellato", 1200, 310.5},
                                             {"Borsa <b>", 800, 150.25},
                                             {"Zaino", 1500, 620.0},
                                             {"Borsa <b>", 100, 40.0}})
            answer.appendRow(
                {{"ARTICOLO", article}, {"PAIA", pairs}, {"SFRIDO", waste}, {"RESI", pairs / 10}});
        // Leaves the cursor on a row of its own choosing, so that a test can tell whether charting
        // moved it.
        answer.moveTo(1);
        dialog = new TGraficoForm(&owner, answer, {installation.path(), installation.folder("lavoro")});
        activate(dialog);
    }

    // Steps down with the arrow key until the text matches, for five presses at most. It reaches
    // items below the current one, and does nothing when the item is already chosen.
    void choose(const char* combo, const QString& item)
    {
        child(dialog, combo)->setFocus();
        for (int tries = 0; tries < 5 && textOf(dialog, combo) != item; ++tries)
            press(dialog, Qt::Key_Down);
    }

    void chooseFields(bool further)
    {
        choose("EditDescrizione1", "ARTICOLO");
        choose("EditValore", "PAIA");
        if (!further)
            return;
        // The list of further values is worked inside the same dialog, so Ctrl+A and ButtonOK are
        // sent to it and no other window is awaited.
        click(dialog, "ButtonCampiValoriAggiuntivi");
        press(dialog, Qt::Key_A, Qt::ControlModifier);
        click(dialog, "ButtonOK");
    }

    // Takes the last chart window among the dialog's children as the one just drawn. If there is
    // none, the messages shown to the user go into the exception, which tells why the drawing was
    // refused.
    ChartWindow* draw(const QString& type)
    {
        click(dialog, type);
        click(dialog, "ButtonVisualizza");
        const auto windows = dialog->findChildren<ChartWindow*>();
        if (windows.isEmpty())
            throw Error("No chart: " + user.read().join(u' '));
        return windows.back();
    }

    // The first string holds the categories and each later one a bar set, such as
    // "PAIA|900|1200|1500". The first horizontal axis must be a category axis and the first series
    // a bar series, or the casts give null.
    static QStringList barsOf(const ChartWindow* window)
    {
        const QChart* chart = window->findChild<QChartView*>()->chart();
        QStringList rows = {
            qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal)[0])->categories().join(u'|')};
        for (const QBarSet* set : qobject_cast<QAbstractBarSeries*>(chart->series()[0])->barSets()) {
            rows << set->label();
            for (int index = 0; index < set->count(); ++index)
                rows.back() += u'|' + QString::number(set->at(index));
        }
        return rows;
    }

    // Declared before the owner widget, so the owner and the dialog it still holds are destroyed
    // first.
    db::MemoryDataset answer{
        {{"ARTICOLO", Text}, {"PAIA", Integer}, {"SFRIDO", Float}, {"RESI", BigInt}, {"NOTE", Memo}}};
    QWidget owner;
    TGraficoForm* dialog = nullptr;
};

TEST_F(Chart, AsksForWhatIsMissing)
{
    // The four refusals come in the order of the clicks: further values without coordinates,
    // drawing without data, drawing without a type, and drawing with the template gone.
    click(dialog, "ButtonCampiValoriAggiuntivi");
    click(dialog, "ButtonVisualizza");
    chooseFields(true);
    click(dialog, "ButtonVisualizza");
    takePicture(dialog, "chart-dialog");
    choose("EditDescrizione1", "PAIA");
    // PAIA is left out because it is now the description, and ARTICOLO and NOTE because they are
    // not numeric.
    EXPECT_THAT(rowsOf(child<QComboBox>(dialog, "EditValore")->model()), ElementsAre("SFRIDO", "RESI"));
    choose("EditValore", "RESI");
    TFile::Delete("Report/QGr01N.RPT");
    click(dialog, "RadioGroup1_0");
    click(dialog, "ButtonVisualizza");
    EXPECT_THAT(user.read(),
                ElementsAre("Impostare prima i Campi relativi alle coordinate X e Y",
                            HasText("Dati non sufficienti"), "Selezionare il tipo grafico da visualizzare!",
                            "ATTENZIONE: directory bin errata o CRW non inizializzato"));
}

TEST_F(Chart, EachWindowKeepsItsOwnDataAndOutlivesTheDialog)
{
    const QString folder = installation.path("lavoro/QUERY/RISPTMP/GRAFTMP");
    // Holds a table under the plain name for the whole test; the charts must work beside it, and
    // it must be the one file left in the folder.
    const WorkTable somebodyElses(folder, "GRAFTMP.DB", {{"Valore", Float}});
    chooseFields(false);
    type(dialog, "EditTitolo", "L'anno");
    const ChartWindow* sorted = draw("RadioGroup1_0");
    chooseFields(true);
    click(dialog, "RadioGroup4_1");
    const ChartWindow* inOrder = draw("RadioGroup2_0");
    click(dialog, "ButtonChiudi");
    // The windows were found as children of this dialog, yet they are read and printed after it is
    // deleted.
    delete dialog;

    EXPECT_EQ(textOf(sorted, "LabelTitolo"), "L'anno");
    // Grouped and sorted, with the name cut to twenty characters. The brackets are escaped so that
    // they show as text.
    EXPECT_THAT(barsOf(sorted),
                ElementsAre("Borsa &lt;b&gt;|Tracolla in vitello |Zaino", "PAIA|900|1200|1500"));
    // In the order of the answer, a number in front keeps equal names apart. It counts towards the
    // twenty characters, so 17 remain for "Tracolla in vitel".
    EXPECT_THAT(barsOf(inOrder),
                ElementsAre("01.Tracolla in vitel|02.Borsa &lt;b&gt;|03.Zaino|04.Borsa &lt;b&gt;",
                            "PAIA|1200|800|1500|100", "SFRIDO|310.5|150.25|620|40", "RESI|120|80|150|10"));
    EXPECT_EQ(answer.currentRow(), 1);
    EXPECT_THAT(TDirectory::GetFiles(folder), ElementsAre("GRAFTMP.DB"));

    saveNextPreview(user, installation.path("chart.pdf"));
    click(inOrder, "ButtonStampaGrafico");
    EXPECT_EQ(pdfPages(installation.path("chart.pdf")).size(), 1);
}

TEST_F(Chart, SeriesWhoseNamesShareTheirStartStayApart)
{
    const QString folder = installation.path("lavoro/QUERY/RISPTMP/GRAFTMP");
    WorkTable(folder, "GRAFTMP.DB",
              {{"Descrizione1", Text, 20}, {"Descrizione2", Text, 20}, {"Valore", Float}});
    // Both totals begin with "TOTALE_IMPONIBILE_20", which is exactly twenty characters. Cut at
    // that length they would become one series.
    db::MemoryDataset totals{
        {{"CLIENTE", Text}, {"TOTALE_IMPONIBILE_2023", Float}, {"TOTALE_IMPONIBILE_2024", Float}}};
    totals.appendRow(
        {{"CLIENTE", "Rossi"}, {"TOTALE_IMPONIBILE_2023", 100.5}, {"TOTALE_IMPONIBILE_2024", 200.0}});
    // The dialog made in SetUp reads the other answer, so it is replaced by one over these totals.
    delete dialog;
    dialog = new TGraficoForm(&owner, totals, {installation.path(), installation.folder("lavoro")});
    activate(dialog);
    choose("EditDescrizione1", "CLIENTE");
    choose("EditValore", "TOTALE_IMPONIBILE_2023");
    click(dialog, "ButtonCampiValoriAggiuntivi");
    press(dialog, Qt::Key_A, Qt::ControlModifier);
    click(dialog, "ButtonOK");

    EXPECT_THAT(barsOf(draw("RadioGroup2_0")),
                ElementsAre("Rossi", "TOTALE_IMPONIBILE_2023|100.5", "TOTALE_IMPONIBILE_2024|200"));
}

TEST_F(Chart, EveryTypeHasItsTemplate)
{
    for (const bool multiple : {false, true}) {
        chooseFields(multiple);
        const QString group = multiple ? "RadioGroup2_" : "RadioGroup1_";
        for (size_t item = 0; item < (multiple ? multipleSeriesTypes() : singleSeriesTypes()).size();
             ++item) {
            for (const QString orientation : {"0", "1"}) {
                click(dialog, "RadioGroup3_" + orientation);
                // The window is deleted at the end of each round, so the next drawing can't be
                // mistaken for this one.
                const std::unique_ptr<ChartWindow> window(draw(group + QString::number(item)));
                takePicture(window.get(), "chart-" + group + QString::number(item) + u'-' + orientation);
                // Types of the multiple group from index 9 on are drawn as three chart views:
                // RadioGroup2_9 gives three, RadioGroup1_9 gives one.
                EXPECT_EQ(window->findChildren<QChartView*>().size(), multiple && item >= 9 ? 3 : 1);
            }
        }
    }
}

} // namespace
} // namespace torvi::test

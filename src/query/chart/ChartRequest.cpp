/*
 * Turns the records of an answer into label, series and value rows in a work table, then opens a
 * report template on that table in a preview window. The table must be filled and shared before
 * the print job is given its path.
 */
#include "query/chart/ChartRequest.h"

#include "platform/dataset/Rows.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"
#include "query/print/PrintEngine.h"
#include "query/print/WorkTable.h"

namespace torvi::query {
namespace {

// A type that names one template uses it for both orientations, through the default in ChartType.
constexpr ChartType singleSeries[] = {
    {"Normale", "QGr01N.RPT", "QGr01VN.RPT"},
    {"Normale 3D", "QGr02N3.RPT", "QGr02VN3.RPT"},
    {"A linee", "QGr03L.RPT", "QGr03VL.RPT"},
    {"A barre", "QGr04B3.RPT"},
    {"A torta", "QGr05T.RPT"},
};

constexpr ChartType multipleSeries[] = {
    {"Normale", "QGr11N.RPT", "QGr11VN.RPT"},
    {"Normale 3D", "QGr12N3.RPT", "QGr12VN3.RPT"},
    {"In pila", "QGr13P.RPT", "QGr13VP.RPT"},
    {"In pila 3D", "QGr14P3.RPT", "QGr14VP3.RPT"},
    {"Percentuali", "QGr15P.RPT", "QGr15VP.RPT"},
    {"Percentuali 3D", "QGr16P3.RPT", "QGr16VP3.RPT"},
    {"A linee", "QGr17L.RPT", "QGr17VL.RPT"},
    {"Area", "QGr18A.RPT", "QGr18VA.RPT"},
    {"A barre 3D", "QGr19B.RPT"},
    {"A torta con torte a dim. fissa", "QGr20TF.RPT"},
    {"A torta con torte a dim. proporz.", "QGr21TP.RPT"},
};

void RiempiTabGrafTmp(db::Dataset& points, const db::Rows& records, const ChartRequest& request)
{
    // Templates sort by label, so a number before it keeps the answer's order.
    const int digits = records.size() <= 99 ? 2 : records.size() <= 999 ? 3 : 4;
    // Writes one row for each pair of field and record: 3 fields over 10 records make 30 rows,
    // with the field's name as the series.
    for (const QString& field : request.valueFields) {
        // The number starts again for each field, so a record carries the same label in every
        // series. With 120 records the seventh gets "007."; without the zeros, "10." would sort
        // before "2.".
        for (int number = 0; const db::Record& record : records) {
            const QString prefix = request.keepOrder ? text::zeroFilled(++number, digits) + u'.' : QString();
            points.appendRow({{"Descrizione1", prefix + record.text(request.labelField)},
                              {"Descrizione2", field},
                              {"Valore", record.number(field)}});
        }
    }
}

QString axisFormula(const QString& axis, const QString& description)
{
    // An axis without a description gets a blank, so its "Asse X: " does not stand there alone.
    return formulaOf(description.isEmpty() ? " " : axis + description);
}

} // namespace

std::span<const ChartType> singleSeriesTypes()
{
    return singleSeries;
}

std::span<const ChartType> multipleSeriesTypes()
{
    return multipleSeries;
}

void showChart(QWidget* owner, db::Dataset& answer, const QueryOptions& options, const ChartRequest& request)
{
    using enum db::FieldType;
    // The 20 characters of Descrizione1 also hold the number: "007." leaves 16 for the label.
    WorkTable points(files::join(options.DirectoryDiLavoro, "QUERY/RISPTMP/GRAFTMP"), "GRAFTMP.DB",
                     {{"Descrizione1", Text, 20}, {"Descrizione2", Text, 31}, {"Valore", Float}});
    points.inBatch([&] { RiempiTabGrafTmp(points, db::Rows(answer), request); });
    points.share();

    auto job = PEOpenPrintJob(files::join(reportFolder(options), request.templateName));
    // Without a job there is nothing to show, and the function returns with no window opened.
    if (!job)
        return;
    const ChartTexts& texts = request.texts;
    job->PESetNthTableLocation(0, points.path());
    job->PESetFormula("Titolo", formulaOf(texts.title.isEmpty() ? "Senza titolo " : texts.title));
    job->PESetFormula("DescrizioneX", axisFormula("Asse X: ", texts.x));
    job->PESetFormula("DescrizioneY", axisFormula("Asse Y: ", texts.y));
    job->PESetFormula("DescrizioneZ", axisFormula("Asse Z: ", texts.z));
    job->PEOutputToWindow(owner, "STAMPA GRAFICO", {80, 100, 760, 500});
    job->PEStartPrintJob();
}

} // namespace torvi::query

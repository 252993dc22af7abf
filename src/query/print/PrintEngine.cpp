#include "query/print/PrintEngine.h"

#include "platform/Error.h"
#include "platform/files/Paths.h"
#include "platform/report/Preview.h"
#include "platform/tables/TableFile.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "query/print/ChartDrawing.h"
#include "query/print/ChartWindow.h"
#include "query/print/TextPages.h"

#include <QDir>

namespace torvi::query {
namespace {

constexpr char textSection[] = "Testo";
constexpr char chartSection[] = "Grafico";

constexpr std::pair<const char*, ChartShape> shapes[] = {
    {"Barre", ChartShape::Bars},
    {"Pila", ChartShape::StackedBars},
    {"Percentuali", ChartShape::PercentBars},
    {"Linee", ChartShape::Lines},
    {"Area", ChartShape::Areas},
    {"Torte", ChartShape::Pies},
    {"TorteProporzionali", ChartShape::ProportionalPies},
};

ChartShape shapeNamed(const QString& wanted)
{
    for (const auto& [name, shape] : shapes) {
        if (wanted.compare(name, Qt::CaseInsensitive) == 0)
            return shape;
    }
    throw Error("Forma di grafico sconosciuta: " + wanted);
}

bool has(const files::IniFile& reportTemplate, const char* section)
{
    return reportTemplate.sections().contains(section, Qt::CaseInsensitive);
}

std::unique_ptr<db::TableFile> openTable(const QString& path)
{
    auto table = std::make_unique<db::TableFile>(files::folderOf(path), files::nameOf(path));
    table->open();
    return table;
}

} // namespace

void PrintJob::PESetFormula(const QString& name, const QString& formula)
{
    formulas_[name] = formula.mid(1, formula.size() - 2).replace("''", "'");
}

void PrintJob::PEOutputToWindow(QWidget* owner, const QString& title, const QRect& place)
{
    owner_ = owner;
    title_ = title;
    place_ = place;
}

void PrintJob::PEStartPrintJob()
{
    const bool text = has(template_, textSection);
    if (tables_.size() != (text ? 2 : 1))
        throw Error("Il report scelto non è adatto a questa stampa");
    text ? showText() : showChart();
}

void PrintJob::showText()
{
    const double points = text::parseNumber(template_.value(textSection, "Dimensione")).value_or(10);
    report::Document document =
        textPages(*openTable(tables_[0]), *openTable(tables_[1]),
                  {.family = template_.value(textSection, "Carattere", "Courier New"), .points = points},
                  template_.value(textSection, "Orientamento") == u"Orizzontale");
    document.title = title_;
    report::showPreview(document, owner_);
}

void PrintJob::showChart()
{
    const ChartStyle style{.shape = shapeNamed(template_.value(chartSection, "Forma")),
                           .vertical = template_.value(chartSection, "Orientamento") == u"Verticale",
                           .relief = template_.value(chartSection, "Rilievo") == u"Si"};
    const ChartTexts texts{formulas_["Titolo"], formulas_["DescrizioneX"], formulas_["DescrizioneY"],
                           formulas_["DescrizioneZ"]};
    auto* window =
        new ChartWindow(owner_, title_, drawChart(ChartData::read(*openTable(tables_[0])), style, texts));
    window->setGeometry(place_);
    window->show();
}

std::optional<PrintJob> PEOpenPrintJob(const QString& templatePath)
{
    const files::IniFile reportTemplate(templatePath);
    if (has(reportTemplate, textSection) || has(reportTemplate, chartSection))
        return PrintJob(reportTemplate);
    ui::showMessage("ATTENZIONE: directory bin errata o CRW non inizializzato");
    return std::nullopt;
}

QString formulaOf(QString text)
{
    return u'\'' + text.replace(u'\'', "''") + u'\'';
}

QString reportFolder(const QueryOptions& options)
{
    const QString programFolder = files::withoutSeparator(options.DirectoryBin);
    const bool unset = programFolder.isEmpty() || programFolder == u"C:\\WINDOWS";
    return files::join(unset ? QDir::currentPath() : programFolder, "Report");
}

} // namespace torvi::query

#pragma once

#include "platform/files/IniFile.h"
#include "query/QueryOptions.h"

#include <QRect>

#include <map>

class QWidget;

/// The engine of the templates (*.rpt), which show table files as a text print or as a chart. A template is
/// an ini file with one of two sections:
///
///     [Testo]    Carattere, Dimensione (the largest, in points), Orientamento (of the page)
///                Table 0 holds the pages and table 1 their lines.
///     [Grafico]  Forma (Barre, Pila, Percentuali, Linee, Area, Torte, TorteProporzionali),
///                Orientamento (of the labels' axis), Rilievo (Si, No)
///                Table 0 holds the points; the formulas are Titolo, DescrizioneX, DescrizioneY,
///                DescrizioneZ.
///
/// Orientamento is Orizzontale or Verticale.
namespace torvi::query {

class PrintJob {
public:
    explicit PrintJob(files::IniFile reportTemplate) : template_(std::move(reportTemplate)) {}

    void PESetNthTableLocation(int table, const QString& path) { tables_[table] = path; }
    /// A formula is a text between apostrophes, as `formulaOf` writes it.
    void PESetFormula(const QString& name, const QString& formula);
    void PEOutputToWindow(QWidget* owner, const QString& title, const QRect& place = {});
    /// Reads the tables. A text print returns when its preview closes, a chart as soon as its window is open.
    void PEStartPrintJob();

private:
    void showText();
    void showChart();

    files::IniFile template_;
    std::map<int, QString> tables_;
    std::map<QString, QString> formulas_;
    QWidget* owner_ = nullptr;
    QString title_;
    QRect place_;
};

/// Nothing, after a message, when the file is no template.
std::optional<PrintJob> PEOpenPrintJob(const QString& templatePath);

QString formulaOf(QString text);

/// Where templates and list projects are kept.
QString reportFolder(const QueryOptions& options);

} // namespace torvi::query

/*
 * Prints an answer: a modal dialog gathers the options, and the kind chosen there leads to the
 * advanced or the simple path. The advanced path prints from a project file, either one named by
 * the operator or one generated for the occasion. The simple path first writes the rows as lines
 * into work tables, from which a report reads them. The two button handlers share editedProject_,
 * through which a generated project that was changed in the designer reaches the print.
 */
#include "query/print/AnswerPrinter.h"

#include "platform/files/Files.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "query/print/ListProjects.h"
#include "query/print/PrintEngine.h"

#include <QScopeGuard>

namespace torvi::query {
namespace {

constexpr char generatedName[] = "QZVTemp";

/// In the single-record view, the names take the room that they need and leave the rest to the values.
Look printedLook(const PrintSource& source, int charactersAcross)
{
    Look look = source.look;
    if (!source.longestDato)
        return look;
    // Starts from the heading, which needs room even when the names below it are shorter.
    qsizetype names = look[0].NomeCampo.size();
    for (const db::Record& row : db::Rows(source.rows))
        names = std::max(names, row.text(0).size());
    look[0].Dim = static_cast<int>(names) + 1;
    // With 90 characters across and a longest name of 20, the name column takes 21. A longest
    // value of 200 is first held to 100 and then to the 69 that are left, while one of 10 still
    // gets 45.
    look[1].Dim = std::min(std::clamp(*source.longestDato, 45, 100), charactersAcross - look[0].Dim);
    return look;
}

void writeAdvancedProject(const QString& path, const PrintSource& source, const TTitStForm& dialog)
{
    const PrintOptions options = dialog.options();
    const int tableWidth = options.landscape ? landscapeTableWidth : portraitTableWidth;
    CreaFileLSTAvanzato(path, source.rows.fields(), printedLook(source, (tableWidth - 1) / characterWidth),
                        {.font = dialog.printFont(),
                         .landscape = options.landscape,
                         .numberedPages = dialog.numbersPages(),
                         .fullMemos = options.StampaMemoEstesi,
                         .totalsLine = !source.longestDato});
}

ListContent contentOf(const PrintSource& source, const TTitStForm& dialog)
{
    return {source.rows, source.look, dialog.title(), dialog.options().NoteStampaDefault,
            dialog.numbersPages()};
}

/// Small enough for the line to fit the simple project's page, whose edge might otherwise cut a number.
QFont fitting(QFont font, const QString& line)
{
    constexpr double millimetresAcross = 182;
    const auto width = [&] {
        return report::textWidth(line,
                                 {.family = font.family(), .points = font.pointSizeF(), .bold = font.bold()});
    };
    // Goes down a point at a time and measures again, as width() reads the font by reference. If
    // 10 points give 200 mm and 9 give 180, it stops at 9. At 1 point it ends even if the line is
    // still too wide.
    while (font.pointSize() > 1 && width() > millimetresAcross)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

} // namespace

void AnswerPrinter::ButtonStampaClick(const PrintSource& source)
{
    const QString title = "Ditta: " + options_.DittaCorrente + " Tabella: " + source.table +
                          "  Data: " + text::date(QDate::currentDate());
    TTitStForm dialog(window_, title, options_.DittaCorrente, reportFolder(options_), source.font);
    dialog.CambiamentoOpzioni = [this] { forgetProject(); };
    ui::onClick(dialog.ButtonEditReport, [&] { ButtonEditReportClick(source, dialog); });
    const bool confirmed = dialog.showModal() == ui::Answer::Ok;

    // Set before the test for confirmation, so a cancelled dialog leaves its kind here too.
    lastKind_ = dialog.options().TipoStampa;
    if (lastKind_ != PrintKind::Advanced)
        forgetProject();
    if (!confirmed || lastKind_ == PrintKind::None)
        return;
    const ui::Busy busy(window_);
    lastKind_ == PrintKind::Advanced ? printAdvanced(source, dialog) : printSimple(source, dialog);
}

void AnswerPrinter::ButtonEditReportClick(const PrintSource& source, TTitStForm& dialog)
{
    const QString name = dialog.options().ReportQuery;
    if (name.isEmpty()) {
        const QString generated = generatedProject(source, dialog);
        // The content is kept, not just the path, because generatedProject() writes the file anew
        // at each call.
        if (designProject(&dialog, generated, contentOf(source, dialog), false))
            editedProject_ = files::read(generated);
        return;
    }
    const QString project = reportFile(name, ".lst");
    // A name without a file starts from the generated layout; an existing project is opened as it
    // is.
    if (!TFile::Exists(project))
        writeAdvancedProject(project, source, dialog);
    designProject(&dialog, project, contentOf(source, dialog), lastKind_ == PrintKind::Simple);
}

void AnswerPrinter::printAdvanced(const PrintSource& source, const TTitStForm& dialog)
{
    const QString name = dialog.options().ReportQuery;
    const bool named = !name.isEmpty() && TFile::Exists(reportFile(name, ".lst"));
    if (!name.isEmpty() && !named) {
        // A refusal returns before any project is written and before the clean-up below is set up.
        if (!ui::confirm("Report di tipo LST non trovato. Stampo con tracciati standard?",
                         ui::Message::Kind::Information))
            return;
        forgetProject();
    }
    const QString project = named ? reportFile(name, ".lst") : generatedProject(source, dialog);
    // Declared ahead of the preview, so it runs once that call has returned, and also when it
    // throws.
    const auto tidy = qScopeGuard([this] {
        TFile::Delete(files::join(options_.DirectoryDiLavoro, "Stampe/QZVTemp.lst"));
        forgetProject();
    });
    StampaReportLstAvanzato(window_, PrintMode::Preview, project, contentOf(source, dialog));
}

void AnswerPrinter::printSimple(const PrintSource& source, const TTitStForm& dialog)
{
    const PrintOptions options = dialog.options();
    const TextLines lines(source.rows, printedLook(source, printedLineLength), options.StampaMemoEstesi);
    TGenTabStForm tables(
        options_.DirectoryDiLavoro,
        {dialog.title(), options.NoteStampaDefault, options.linesPerPage(), dialog.numbersPages()}, lines);
    if (options.TipoStampa == PrintKind::Simple) {
        const QString project =
            reportFile(options.ReportQuery.isEmpty() ? generatedName : options.ReportQuery, ".lst");
        // Only the unnamed project is written anew at each print; a named one is used as it
        // stands.
        if (options.ReportQuery.isEmpty())
            CreaFileLSTStandard(project, fitting(dialog.printFont(), lines.headings()));
        StampaReportLSTStandard(window_, PrintMode::Preview, project, tables);
    } else if (auto job = PEOpenPrintJob(
                   reportFile(options.ReportQuery.isEmpty() ? "TEXT" : options.ReportQuery, ".rpt"))) {
        // The job must know both tables before it starts: the first location is table 0, the
        // second table 1.
        job->PESetNthTableLocation(0, tables.TabTestatT.path());
        job->PESetNthTableLocation(1, tables.TabRigheT.path());
        job->PEOutputToWindow(window_, "STAMPA QUERY");
        job->PEStartPrintJob();
    }
}

QString AnswerPrinter::generatedProject(const PrintSource& source, const TTitStForm& dialog)
{
    const QString path = reportFile(generatedName, ".lst");
    // An edited project is written back unchanged, whatever the dialog's settings are now; only
    // without one do they shape the file.
    if (editedProject_)
        files::writeAtomically(path, *editedProject_);
    else
        writeAdvancedProject(path, source, dialog);
    return path;
}

QString AnswerPrinter::reportFile(const QString& name, const QString& extension) const
{
    return reportPath(reportFolder(options_), name, extension);
}

} // namespace torvi::query

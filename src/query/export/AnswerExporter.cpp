/*
 * Exports the answer in the form that the operator picks in the settings dialog, and opens the
 * result when asked. The usual path goes from EsportaNuovo through askSettings and carryOut to
 * write, which hands the request to the method for its kind and returns the file to open, or
 * nothing. If that path throws, a simpler text export is tried. Text files and the converter's
 * input share writeEveryColumn, which reads the rows through a reread of the answer.
 */
#include "query/export/AnswerExporter.h"

#include "platform/dataset/Rows.h"
#include "platform/files/Draft.h"
#include "platform/files/Paths.h"
#include "platform/process/Program.h"
#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "query/export/CompanionExport.h"
#include "query/export/ExportProgress.h"
#include "query/export/LibreOfficeExport.h"
#include "query/export/QIBEsp.h"
#include "query/export/TableExport.h"
#include "query/export/TextExport.h"

namespace torvi::query {
namespace {

constexpr char textWritten[] = "EXPORT SU FILE TERMINATO !!!";
constexpr char sheetWritten[] = "EXPORT SU FILE EXCEL TERMINATO !!!";
constexpr char sheetFailed[] = "ERRORE NELL' EXPORT SU FILE EXCEL!!!";

/// A result that is about to be opened speaks for itself.
void announce(const ExportRequest& request, const QString& message)
{
    if (request.action == ExportAction::Export)
        ui::inform(message);
}

} // namespace

AnswerExporter::AnswerExporter(QWidget* window, AnswerSet& answer, QuerySettings& settings,
                               QueryOptions options)
    : window_(window), answer_(answer), settings_(settings), options_(std::move(options))
{
}

void AnswerExporter::ButtonEsportaClick(const QString& mainTable)
{
    // The second attempt asks for the settings again. When it is cancelled, or a kind other than
    // text is chosen, it returns false and the first exception goes on to the caller.
    try {
        EsportaNuovo(mainTable);
    } catch (const std::exception&) {
        // The failure stays unsaid only when the second attempt makes up for it.
        if (!EsportaVecchio(mainTable))
            throw;
    }
}

void AnswerExporter::EsportaNuovo(const QString& mainTable)
{
    // A cancelled dialog gives no request, and nothing is written.
    if (const auto request = askSettings(mainTable))
        carryOut(*request);
}

std::optional<ExportRequest> AnswerExporter::askSettings(const QString& mainTable) const
{
    // Without a configured name, the table clienti is proposed as CLIENTI.CSV.
    const QString name =
        options_.NomeFileExport.isEmpty() ? mainTable.toUpper() + ".CSV" : options_.NomeFileExport;
    return TQIBEspForm(window_, settings_, options_, name).ask();
}

bool AnswerExporter::EsportaVecchio(const QString& mainTable)
{
    const auto request = askSettings(mainTable);
    if (!request || request->kind != ExportKind::Testo)
        return false;
    // Only the visible columns are written here, in grid order and with the operator's widths,
    // whereas writeEveryColumn takes all fields.
    TextExport file(request->path(), answer_.fields(), shownColumns(answer_.look), request->layout);
    for (const db::Record& record : db::Rows(answer_))
        file.add(record);
    file.finish();
    // The loop has walked the answer itself rather than a reread of it, so its position is put
    // back on the first record.
    answer_.first();
    announce(*request, textWritten);
    return true;
}

void AnswerExporter::carryOut(const ExportRequest& request)
{
    // Held until the method returns, so the window stays busy while the spreadsheet program is
    // being started too.
    const ui::Busy busy(window_);
    const auto result = write(request);
    if (result && request.action != ExportAction::Export)
        openInSpreadsheetProgram(*result);
}

// The value returned is the path that carryOut may open. An export into a database table leaves no
// file, so it returns nothing. The LibreOffice kinds leave the switch and are handled after it.
std::optional<QString> AnswerExporter::write(const ExportRequest& request)
{
    switch (request.kind) {
    case ExportKind::Testo:
        writeEveryColumn(request.path(), request.layout);
        announce(request, textWritten);
        return request.path();
    case ExportKind::IB:
        CreaCopiaTabellaExportFDB(answer_, request.name);
        return std::nullopt;
    case ExportKind::Paradox:
    case ExportKind::DBF:
        return toTableFile(request);
    case ExportKind::Excel:
    case ExportKind::ExcelX:
        return throughPelmorax(request);
    case ExportKind::ExcelL:
    case ExportKind::ExcelLTesto:
        return throughQuillastrone(request);
    case ExportKind::LibreOfficeXLS:
    case ExportKind::LibreOfficeXLSX:
        break;
    }
    return throughLibreOffice(request);
}

void AnswerExporter::writeEveryColumn(const QString& path, const TextLayout& layout)
{
    Look columns = baseLook(answer_.fields());
    // The look comes from the fields, so hidden columns are included, in the order of the answer
    // and at default widths. Only the column code is taken from the operator's look, which must
    // have its entries in field order for this index to be right.
    for (ColumnLook& column : columns)
        column.Raggruppa = answer_.look[column.NCampo].Raggruppa;
    // The records are counted beforehand because the progress display needs its total before the
    // first step.
    ExportProgress progress(window_, countRecords(answer_));
    TextExport file(path, answer_.fields(), columns, layout);
    for (const auto rows = answer_.reread(); !rows->eof(); rows->next()) {
        file.add(*rows);
        progress.step();
    }
    // The file is finished only after the last record, and before a caller announces it or
    // converts it.
    file.finish();
}

QString AnswerExporter::toTableFile(const ExportRequest& request)
{
    const bool dBase = request.kind == ExportKind::DBF;
    // The reread rows are a temporary that lives until the copy has returned. The path comes from
    // the copy, and it is the one opened afterwards.
    const QString path = CreaCopiaTabellaExport(
        *answer_.reread(), dBase ? TableFormat::DBF : TableFormat::Paradox, request.name, request.folder);
    announce(request, dBase ? "EXPORT SU TABELLA IN FORMATO DBF TERMINATO !!!"
                            : "EXPORT SU TABELLA IN FORMATO PARADOX TERMINATO !!!");
    return path;
}

QString AnswerExporter::throughPelmorax(const ExportRequest& request)
{
    if (exportStatementToSheet(answer_, request))
        announce(request, sheetWritten);
    else
        ui::showError(sheetFailed);
    return files::join(request.folder, request.name);
}

std::optional<QString> AnswerExporter::throughQuillastrone(const ExportRequest& request)
{
    const QString sheet = files::withExtension(request.path(), ".xls");
    // The scratch folder must stay in scope until the conversion is over, because the converter
    // reads export.csv from it.
    const files::ScratchFolder scratch(sheet);
    const QString textFile = scratch.path("export.csv");

    // The converter takes every ';' for a new cell and every line for a new row.
    TextLayout layout = request.layout;
    // The operator's separator is overridden for that reason. A line break tag of the operator's
    // own is kept; an empty one becomes a blank, so that a memo with several lines stays in one
    // row.
    layout.separator = ";";
    if (layout.lineBreakTag.isEmpty())
        layout.lineBreakTag = " ";
    writeEveryColumn(textFile, layout);

    // Only ExcelL passes the fields along; for ExcelLTesto the converter gets a null pointer
    // instead.
    const Conversion outcome =
        convertTextToSheet(textFile, sheet, request.kind == ExportKind::ExcelL ? &answer_.fields() : nullptr);
    // Without a converter there is no sheet to announce or open, so nothing is returned.
    if (outcome == Conversion::Unavailable)
        return std::nullopt;
    if (outcome == Conversion::Done)
        announce(request, sheetWritten);
    else
        ui::showError(sheetFailed);
    return sheet;
}

std::optional<QString> AnswerExporter::throughLibreOffice(const ExportRequest& request)
{
    const SheetFormat format =
        request.kind == ExportKind::LibreOfficeXLS ? SheetFormat::Xls : SheetFormat::Xlsx;
    // Merging needs the Xlsx format. The same action with Xls just opens the sheet that was
    // written.
    const bool merges = format == SheetFormat::Xlsx && request.action == ExportAction::OpenMerged;
    const QString path =
        files::withExtension(files::join(request.folder, request.name), sheetExtension(format));
    try {
        // A false result ends the export with no further message from here, while an Error is
        // shown to the operator. Neither leaves a path to open.
        if (!EsportaConLibreOffice(window_, answer_, {format, path, merges, request.program}))
            return std::nullopt;
    } catch (const Error& error) {
        ui::showError(messageOf(error));
        return std::nullopt;
    }
    announce(request, "Operazione completata");
    // When merging, the preset document is the one to open, not the sheet just written.
    return merges ? request.preset : path;
}

void AnswerExporter::openInSpreadsheetProgram(const QString& path) const
{
    // The program is looked up only now, so a missing setting leaves the finished export in place
    // and just brings a warning. The path is made absolute so that it does not depend on the
    // working folder of the program that receives it.
    const QString program = settings_.CaricaParametro(spreadsheetProgramKey);
    if (program.isEmpty())
        ui::warn(text::format("Errore: specificare parametro \"%s\" nel vantile.ini", spreadsheetProgramKey));
    else if (!process::launch({program, {QFileInfo(files::resolve(path)).absoluteFilePath()}}))
        ui::showError(text::format("Impossibile avviare il programma \"%s\"", program));
}

} // namespace torvi::query

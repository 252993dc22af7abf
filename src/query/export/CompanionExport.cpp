/*
 * Makes spreadsheets through two external libraries, looked up by name at run time. One route
 * hands the answer's statement and the database path to Pelmorax, which reads the data itself; the
 * other has iconv make a UTF-8 copy of a finished text file and gives that to Quillastrone.
 * Strings cross over as Windows-1252 bytes. A missing library or function is reported on screen
 * and returned as a result, while a failed iconv run or an unsuitable name in the second route
 * throws.
 */
#include "query/export/CompanionExport.h"

#include "platform/files/Files.h"
#include "platform/process/Companion.h"
#include "platform/process/Program.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/Messages.h"

namespace torvi::query {
namespace {

using Text = const char*;
using ExportXls = std::int32_t(Text sql, Text database, Text folder, Text name, Text preset);
using CSVToXLS = std::int32_t(Text csv, Text xls, Text separator);
using CSVToXLSNum = std::int32_t(Text csv, Text xls, Text separator, Text numericColumns);

// Converts there and back, so that a path with a character outside the code page throws instead of
// reaching a library as the name of some other file.
QByteArray argument(const QString& value)
{
    const QByteArray bytes = text::toWindows1252(value);
    if (text::fromWindows1252(bytes) != value)
        throw Error(text::format("\"%s\" contiene caratteri non ammessi", value));
    return bytes;
}

// Tries the configured path first, then the name that the server itself reports. That one is
// tested too, since the server may run on another machine whose paths mean nothing here.
std::optional<QString> databaseFile(db::Transaction& transaction)
{
    const QString path = transaction.connection().settings().database;
    if (TFile::Exists(path))
        return path;
    const QString onServer =
        transaction.scalar("SELECT MON$DATABASE_NAME AS FILENAME FROM MON$DATABASE").text();
    if (TFile::Exists(onServer))
        return onServer;
    ui::warn("Impossibile stabilire correttamente il percorso del database.\rPercorso di riferimento:\r" +
             path + "\r\rNOTA: verificare la configurazione di dati.ini");
    return std::nullopt;
}

void runChecked(const process::Command& command)
{
    const process::Outcome outcome = process::run(command);
    if (!outcome.succeeded())
        throw Error(text::format("Errore del programma %s: %s", command.program,
                                 QString::fromUtf8(outcome.errors).trimmed()));
}

// Positions count from zero and each ends with a semicolon: if the first and third of three fields
// are numbers, the result is "0;2;".
QString numericColumns(const db::Fields& fields)
{
    QString list;
    for (int index = 0; index < std::ssize(fields); ++index) {
        if (fields[index].isNumber())
            list += QString::number(index) + u';';
    }
    return list;
}

} // namespace

bool exportStatementToSheet(AnswerSet& answer, const ExportRequest& request)
{
    const bool xls = request.kind == ExportKind::Excel;
    const char* entryName = xls ? "ExportXlsAnsi" : "ExportXlsXAnsi";
    const process::Companion library("Pelmorax.dll");
    auto* entry = library.function<ExportXls>(entryName);
    if (!entry) {
        ui::showError(library.isLoaded()
                          ? text::format("Non trovata funzione %s nel file Pelmorax.dll", entryName)
                          : "Non trovato il file Pelmorax.dll");
        return false;
    }
    // The xls function gets a path that was found on disk, or the export stops; the xlsx one gets
    // the configured database untested.
    const auto database =
        xls ? databaseFile(answer.transaction()) : answer.transaction().connection().settings().database;
    if (!database)
        return false;
    if (answer.hasComputedColumns())
        ui::warn(
            "Le colonne SOMMAPROG e INTEROQZV non vengono esportate in questo formato: per averle scegliere \"Excel L\" o \"LibreOffice Convert\"");

    const QString failure =
        "Errore nell'accesso alla DLL esterna per la creazione del file " + QString(xls ? "xls" : "xlsx");
    try {
        // The converted byte arrays are temporaries that last until the call returns, so the
        // library must not keep their pointers. Zero counts as success here, unlike in
        // convertTextToSheet, where just 1 does.
        return entry(text::toWindows1252(answer.statement().join("\r\n")), argument(*database),
                     argument(request.folder), argument(request.name),
                     argument(request.action == ExportAction::OpenMerged ? request.preset : QString())) >= 0;
    } catch (const std::exception& error) {
        ui::showError(failure + "\r\r" + messageOf(error));
    } catch (...) {
        ui::showError(failure);
    }
    return false;
}

Conversion convertTextToSheet(const QString& textFile, const QString& sheet, const db::Fields* numericFields)
{
    // The copy is made before the library is looked up, so it exists even when the answer is
    // Unavailable.
    const QString utf8File = files::withExtension(textFile, "utf8.csv");
    // -c drops the five bytes that the code page lacks, which a picture's blob is likely to hold.
    runChecked({.program = "iconv",
                .arguments = {"-c", "-f", "WINDOWS-1252", "-t", "UTF-8", textFile},
                .workingFolder = files::folderOf(textFile),
                .outputFile = utf8File});

    const char* entryName = numericFields ? "CSVToXLSNum" : "CSVToXLS";
    const process::Companion library("Quillastrone.dll");
    // The signature does not matter for this test of presence; the call below asks again with the
    // type that fits the chosen function.
    if (!library.function<void()>(entryName)) {
        ui::warn(library.isLoaded()
                     ? text::format("Attenzione: funzione \"%s\" non trovata nel file \"Quillastrone.dll\"",
                                    entryName)
                     : "Attenzione: file \"Quillastrone.dll\" mancante");
        return Conversion::Unavailable;
    }
    const QByteArray input = argument(utf8File), output = argument(sheet);
    const int result = numericFields ? library.function<CSVToXLSNum>(entryName)(
                                           input, output, ";", argument(numericColumns(*numericFields)))
                                     : library.function<CSVToXLS>(entryName)(input, output, ";");
    return result == 1 ? Conversion::Done : Conversion::Failed;
}

} // namespace torvi::query

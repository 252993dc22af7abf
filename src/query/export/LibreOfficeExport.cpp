/*
 * Exports an answer by writing it to a temporary CSV file and having LibreOffice convert that to
 * the target format. Records are counted first, because the sheet's row limit, the range line and
 * the progress window depend on the number. The rows are then read afresh from the answer.
 */
#include "query/export/LibreOfficeExport.h"

#include "platform/files/Draft.h"
#include "platform/files/FileCSV.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "query/export/ExportProgress.h"

namespace torvi::query {
namespace {

/// What is quoted stays a text, even if it looks like a number or a formula.
QString csvValue(const db::Value& value)
{
    // Dates go out unquoted in ISO order; quoted, they would stay texts.
    if (const auto* date = value.as<QDate>())
        return date->toString(Qt::ISODate);
    if (const auto* stamp = value.as<QDateTime>())
        return stamp->toString(u"yyyy-MM-dd HH:mm:ss");
    // Inner quotes are doubled, so 5" tubo becomes "5"" tubo".
    if (value.as<QString>() || value.as<QByteArray>())
        return u'"' + value.text().replace(u'"', "\"\"") + u'"';
    return value.text();
}

void writeCsv(const QString& path, db::Dataset& rows, int records, bool rangeLine, ExportProgress& progress)
{
    TFileCSVWrite csv;
    csv.NomeFile = path;
    csv.ApriFileScrittura(true);
    const auto writeLine = [&](const auto& textOfField) {
        for (int field = 0; field < rows.fieldCount(); ++field)
            csv.ImpostaCampo(field, textOfField(field).toUtf8());
        csv.ScriviRiga();
    };

    // The range starts at the headings in row 2. With 6 columns and 118 records the data fill rows
    // 3 to 120, which gives "A2:F120".
    if (rangeLine) {
        csv.ImpostaCampo(0, text::format("A2:%s%d", LettereColonna(rows.fieldCount()), records + 2).toUtf8());
        csv.ScriviRiga();
    }
    writeLine([&](int field) { return rows.field(field).name; });
    // Stops at the agreed number even if more rows follow, and at the end of the rows if fewer
    // come than were counted.
    for (int written = 0; written < records && !rows.eof(); ++written, rows.next()) {
        writeLine([&](int field) { return csvValue(rows.value(field)); });
        progress.step();
    }
    csv.ChiudiFile();
}

bool acceptsPart(int records, SheetFormat format)
{
    return ui::confirm(
        text::format(
            "Ci sono %s record da esportare. Il formato %s può gestire fino a %s righe: continuare lo stesso?",
            text::grouped(records, 0), format == SheetFormat::Xls ? "XLS" : "XLSX",
            text::grouped(sheetRowLimit(format), 0)),
        ui::Message::Kind::Warning);
}

} // namespace

bool EsportaConLibreOffice(QWidget* owner, AnswerSet& answer, const LibreOfficeTarget& target)
{
    const int count = countRecords(answer);
    // Headings take one row and the range line another: a limit of 65536 leaves room for 65535
    // records, or 65534 with the range line.
    const int records = std::min(count, sheetRowLimit(target.format) - (target.rangeLine ? 2 : 1));
    if (records < count && !acceptsPart(count, target.format))
        return false;

    // Must outlive the conversion, which reads its input from this folder.
    const files::ScratchFolder scratch(target.path);
    TSofficeConvertTo converter;
    converter.CartellaProgramma = files::folderOf(target.program);
    converter.Formato = target.format;
    converter.FileInput = scratch.path(QDateTime::currentDateTime().toString(u"yyyyMMddHHmmsszzz") + ".csv");
    converter.FileOutput = target.path;

    ExportProgress progress(owner, records);
    writeCsv(converter.FileInput, *answer.reread(), records, target.rangeLine, progress);
    converter.Converti();
    return true;
}

} // namespace torvi::query

#pragma once

#include <QString>

namespace torvi::query {

/// The export dialog offers those up to `LibreOfficeXLSX`, in this order.
enum class ExportKind {
    Testo,
    IB,
    Excel,
    ExcelX,
    ExcelL,
    ExcelLTesto,
    LibreOfficeXLS,
    LibreOfficeXLSX,
    Paradox,
    DBF,
};

enum class ExportAction { Export = 1, Open = 8, OpenMerged = 10 };

/// The shape of an exported text file.
struct TextLayout {
    QString separator = ";";
    bool fixedLength = false;
    bool headings = true;
    bool qualifiedHeadings = false; ///< "*A20_CODICE": required, type and size before the name.
    bool fullMemos = false;
    bool plainRtf = false;
    QString lineBreakTag; ///< Without one, a full memo keeps its line breaks.
};

struct ExportRequest {
    ExportKind kind = ExportKind::Testo;
    ExportAction action = ExportAction::Export;
    QString folder;
    QString name; ///< Of the file, or of the table.
    TextLayout layout;
    QString program; ///< The spreadsheet program.
    QString preset;  ///< The spreadsheet to merge with.

    /// Joined as they were typed.
    QString path() const { return folder + name; }
};

/// The setting that names the spreadsheet program.
inline const QString spreadsheetProgramKey = "Programma riferimento Excel";

} // namespace torvi::query

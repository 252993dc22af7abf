#pragma once

#include <QStringList>

/// Spreadsheets made by LibreOffice, which runs without a window and with a profile of its own.
namespace torvi {

enum class SheetFormat : quint8 { Xls = 0, Xlsx = 1 };

/// ".xls" or ".xlsx"
QString sheetExtension(SheetFormat format);
/// Heading rows included.
int sheetRowLimit(SheetFormat format);
/// 1 is A, 27 is AA; empty below 1.
QString LettereColonna(int Numero);

/// The folder that holds soffice, with its trailing separator; empty when LibreOffice is not installed.
QString TrovaDirLibreOffice();

/// Turns a delimited text file, whose numbers are Italian, into a spreadsheet.
class TSofficeConvertTo {
public:
    /// Throws unless a new file was made. `FileOutput` gets the format's extension, and no other file of its
    /// folder is touched.
    void Converti() const;

    QString CartellaProgramma = TrovaDirLibreOffice();
    SheetFormat Formato = SheetFormat::Xls;
    quint8 SeparatoreCampi = ';';
    quint8 DelimitatoreTesto = '"';
    int PrimaRiga = 1;
    bool CampiQuotatiComeTesto = true;
    QString FileInput;
    QString FileOutput;
    qint16 SetCaratteri = 76; ///< UTF-8, among the import filter's character sets.

private:
    void VerificaParametri() const;
    void EseguiConversione() const;
};

/// Saves a spreadsheet under another name and in another format, or throws.
void convertSpreadsheet(const QString& input, const QString& output, SheetFormat format);

} // namespace torvi

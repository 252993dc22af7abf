/*
 * Converts text files and spreadsheets to Excel formats by running LibreOffice without its window.
 * Both ways in, TSofficeConvertTo for delimited text and convertSpreadsheet for the rest, end in
 * runConverter, which lets the program write into a scratch folder and publishes the result only
 * once it has passed the checks. Failures are thrown as Error.
 */
#include "session/office/LibreOfficeUtils.h"

#include "platform/Error.h"
#include "platform/files/Draft.h"
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "platform/text/Format.h"

#include <QRegularExpression>
#include <QUrl>

namespace torvi {
namespace {

void requireProgramFolder(const QString& folder)
{
    if (folder.isEmpty())
        throw Error("Directory bin LibreOffice non specificata");
    if (!TDirectory::Exists(folder))
        throw Error(text::format("Directory bin LibreOffice \"%s\" non trovata", folder));
}

void requireUnused(const QString& path)
{
    if (TFile::IsInUse(path))
        throw Error(text::format("File %s aperto in un'altra sessione", path));
}

/// The error output without what LibreOffice says at start-up about Java, fonts and the desktop.
QString complaintsIn(const QByteArray& errorOutput)
{
    // Matched against one line at a time, whatever its case: "(soffice:412): Gtk-WARNING **:
    // theme" is dropped, while "Error: source file could not be loaded" is kept and makes the
    // conversion fail.
    static const QRegularExpression harmless(R"(^(warn|javaldx|fontconfig|\(.*\): \S+-(warning|critical)))",
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList lines = QString::fromUtf8(errorOutput).split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.contains(harmless); });
    return lines.join(u'\n');
}

void runConverter(const QString& programFolder, const QString& input, const QString& output,
                  SheetFormat format, const QStringList& importOptions)
{
    // The converter names its result after the input, and says nothing when it makes none.
    const files::ScratchFolder scratch(output);
    const QString source = QFileInfo(files::resolve(input)).absoluteFilePath();
    // For an input righe.csv and the newer format this is righe.xlsx, whatever the output is
    // called.
    const QString produced = files::stemOf(source) + sheetExtension(format);
    // With the user's own profile, an open LibreOffice would take the request over and drop it.
    const QUrl profile = QUrl::fromLocalFile(files::userFolder() + "libreoffice");

    const QStringList arguments =
        QStringList{"-env:UserInstallation=" + profile.toString(QUrl::FullyEncoded), "--headless",
                    "--convert-to",
                    format == SheetFormat::Xls ? "xls:MS Excel 97" : "xlsx:Calc MS Excel 2007 XML"} +
        importOptions + QStringList{"--outdir", files::withoutSeparator(scratch.path()), source};
    const process::Outcome outcome = process::run({files::join(programFolder, "soffice"), arguments});
    if (!outcome.started)
        throw Error("CreateProcess Error");
    // Looked at before the exit code, so that LibreOffice's own words reach the user rather than
    // the general message below. A line left here fails the conversion even if the program reports
    // success.
    if (const QString complaints = complaintsIn(outcome.errors); !complaints.isEmpty())
        throw Error(complaints);
    // The size is 0 for a missing file as well as for an empty one.
    if (!outcome.succeeded() || QFileInfo(scratch.path(produced)).size() == 0)
        throw Error(text::format("LibreOffice non ha prodotto il file \"%s\"", output));
    scratch.publish(produced);
}

} // namespace

QString sheetExtension(SheetFormat format)
{
    return format == SheetFormat::Xls ? ".xls" : ".xlsx";
}

int sheetRowLimit(SheetFormat format)
{
    return format == SheetFormat::Xls ? 65'536 : 1'048'576;
}

QString LettereColonna(int Numero)
{
    QString letters;
    // There is no digit for zero, hence the 1 taken off at each step: 28 gives B, then 27 / 26 = 1
    // gives A, so "AB"; 26 is "Z" and 27 "AA". Zero and negative numbers give an empty string.
    for (; Numero > 0; Numero = (Numero - 1) / 26)
        letters.prepend(QChar(u'A' + (Numero - 1) % 26));
    return letters;
}

QString TrovaDirLibreOffice()
{
    for (const char* command : {"soffice", "libreoffice"}) {
        // The command on the path may be a link, so it is followed to the folder of the real
        // program, where runConverter looks for soffice.
        if (const QString program = process::findProgram(command); !program.isEmpty())
            return files::folderOf(QFileInfo(program).canonicalFilePath());
    }
    return {};
}

void TSofficeConvertTo::Converti() const
{
    VerificaParametri();
    EseguiConversione();
}

void TSofficeConvertTo::VerificaParametri() const
{
    requireProgramFolder(CartellaProgramma);
    if (FileInput.isEmpty())
        throw Error("File Input non specificato");
    if (!TFile::Exists(FileInput))
        throw Error(text::format("File Input \"%s\" non trovato", FileInput));
    requireUnused(FileInput);
    if (FileOutput.isEmpty())
        throw Error("File Output non specificato");
    requireUnused(FileOutput);
    if (CampiQuotatiComeTesto && DelimitatoreTesto == 0)
        throw Error("Text Delimiter non specificato");
}

void TSofficeConvertTo::EseguiConversione() const
{
    constexpr int italian = 1040;
    // Separator and delimiter go in as character codes, so a semicolon is 59. The language is set
    // here because it decides how numbers and dates in the text are read.
    const QString filter = text::format("--infilter=Text - txt - csv (StarCalc):%d,%d,%d,%d,0,%d,%s",
                                        SeparatoreCampi, DelimitatoreTesto, SetCaratteri, PrimaRiga, italian,
                                        CampiQuotatiComeTesto ? "true" : "false");
    runConverter(CartellaProgramma, FileInput, files::withExtension(FileOutput, sheetExtension(Formato)),
                 Formato, {filter});
}

// Without an import filter LibreOffice recognises the input's type by itself. The output name is
// used as given, so its extension is up to the caller.
void convertSpreadsheet(const QString& input, const QString& output, SheetFormat format)
{
    const QString programFolder = TrovaDirLibreOffice();
    requireProgramFolder(programFolder);
    runConverter(programFolder, input, output, format, {});
}

} // namespace torvi

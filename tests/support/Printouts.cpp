/*
 * Turns a print preview into a PDF file, and a PDF file into the text of its pages.
 */
#include "support/Printouts.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "support/Widgets.h"

namespace torvi::test {

void saveNextPreview(Operator& user, const QString& path)
{
    // The steps run later: path is copied, but user must still exist then.
    onNextDialog([&user, path](QWidget* preview) {
        takePicture(preview, files::stemOf(path));
        // Queued first, since the click on ButtonSalvaPdf asks for the file's path.
        user.willType(path);
        click(preview, "ButtonSalvaPdf");
        click(preview, "ButtonChiudi");
        if (const QString folder = qEnvironmentVariable("TORVI_PICTURES"); !folder.isEmpty())
            TFile::Copy(path, files::join(folder, files::nameOf(path)));
    });
}

QStringList pdfPages(const QString& path)
{
    const process::Outcome outcome = process::run({"pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}});
    if (!outcome.succeeded())
        throw Error("Not a PDF: " + path + u' ' + outcome.errors);
    QStringList pages = QString(outcome.output).split(u'\f');
    // pdftotext ends every page with a form feed, so two pages split into three parts, the last
    // one empty.
    pages.removeLast();
    return pages;
}

} // namespace torvi::test

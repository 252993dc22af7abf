/*
 * Runs one print of a list project: it reads and checks the project, collects the pages in a
 * composer, and at the end sends the chosen ones to a preview or a printer. Variables and fields
 * must be defined before the start, because the check compares the project with them. The start
 * creates the composer and the progress box that the later calls use. Editing a layout takes a
 * separate path, with a composer of its own.
 */
#include "query/print/ListJob.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/report/CompactListProject.h"
#include "platform/report/ListProject.h"
#include "platform/report/Preview.h"
#include "platform/report/ProjectEditor.h"
#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Dialog.h"

#include <QPrinter>
#include <QSpinBox>

namespace torvi::query {
namespace {

class PageRangeDialog : public ui::Dialog {
public:
    PageRangeDialog(QWidget* owner, const QString& title) : Dialog(owner, title)
    {
        constexpr int mostPages = 999'999;
        first->setRange(1, mostPages);
        last->setRange(0, mostPages);
        // The lowest value, 0, is shown as this word and means no upper limit.
        last->setSpecialValueText("ultima");
        setLayout(ui::column({ui::row({"Dalla pagina", ui::grow(first), "alla pagina", ui::grow(last)}),
                              ui::row({ui::stretch, answerButton("ButtonAvvia", "Avvia", ui::Answer::Ok),
                                       answerButton("ButtonAnnulla", "Annulla", ui::Answer::Cancel)})}));
        resize(440, sizeHint().height());
    }

    QSpinBox* const first = ui::named<QSpinBox>("SpinPrimaPagina");
    QSpinBox* const last = ui::named<QSpinBox>("SpinUltimaPagina");
};

// Pages 3 to 5 of a document of ten give min(10, 5) - 3 + 1 = 3 pages, and page 1 of the result
// paints page 3. A range that begins after the last page, or ends before it begins, throws.
report::Document pagesOf(report::Document document, int first, int last)
{
    document.pageCount = std::min(document.pageCount, last) - first + 1;
    if (document.pageCount < 1)
        throw Error("Nessuna pagina da stampare");
    // The old function is copied into the new one, which is about to take its place.
    document.paint = [paint = document.paint, first](QPainter& painter, int page) {
        paint(painter, page + first - 1);
    };
    return document;
}

} // namespace

report::Design ListJob::designOf(const QString& projectText) const
{
    const report::Section project = report::Section::parse(projectText);
    report::Design design = project.child("Description").number("FileVersion") == 3
                                ? report::readCompactListProject(project)
                                : report::readListProject(project);
    for (const QString& name : design.names()) {
        if (!fields_.find(name) && !variables_.find(name))
            throw Error(text::format("Il report usa il campo %s, che non esiste", name));
    }
    return design;
}

ListAnswer ListJob::LlPrintWithBoxStartA(const QString& projectPath, PrintMode mode, const QString& boxTitle)
{
    if (!TFile::Exists(projectPath))
        return ListAnswer::NoProject;
    try {
        composer_.emplace(designOf(report::readProjectText(projectPath)));
    } catch (const Error&) {
        return ListAnswer::InvalidProject;
    }
    mode_ = mode;
    box_ = CreaFrameDialog(owner_, boxTitle, true);
    return ListAnswer::Ok;
}

bool ListJob::LlPrintOptionsDialogA(const QString& title)
{
    PageRangeDialog range(owner_, title);
    if (range.showModal() != ui::Answer::Ok)
        return false;
    firstPage_ = range.first->value();
    lastPage_ = range.last->value() > 0 ? range.last->value() : INT_MAX;
    return true;
}

// An unchanged percentage returns early, so a new text shows only when the percentage moves too.
// This spares a repaint for each record.
void ListJob::LlPrintSetBoxTextA(const QString& text, int percent)
{
    if (percent == box_->BarraProgresso->value())
        return;
    box_->BarraProgresso->setValue(percent);
    box_->ImpostaTesto(text);
    ui::keepPainting();
}

// After RepeatData the caller begins a page with LlPrint and calls this again for the same record,
// whose fields are still set.
ListAnswer ListJob::LlPrintFields()
{
    return composer_->addIfItFits(fields_) ? ListAnswer::Ok : ListAnswer::RepeatData;
}

void ListJob::LlPrintEnd(const QString& title)
{
    const report::Document document = pagesOf(composer_->finish(title), firstPage_, lastPage_);
    // The progress box goes away before the preview or the printer takes over.
    box_.reset();
    if (mode_ == PrintMode::Preview)
        return report::showPreview(document, owner_);
    QPrinter printer(QPrinter::HighResolution);
    report::setUpPrinter(printer, document);
    report::print(document, printer);
}

bool ListJob::LlDefineLayoutA(const QString& title, const QString& projectPath)
{
    // Each preview composes a single page with one line of the current fields, and checks the
    // edited text as a real print would.
    const auto samplePage = [this, title](const QString& projectText) {
        report::Composer sample(designOf(projectText));
        sample.beginPage(variables_);
        sample.add(fields_);
        return sample.finish(title);
    };
    return report::editProject(projectPath, title, samplePage, owner_);
}

} // namespace torvi::query

#include "platform/report/Document.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/printing/Printers.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <numeric>

namespace torvi::report {
namespace {

constexpr double millimetresPerInch = 25.4;

QPageLayout layoutOf(const Document& document)
{
    const QSizeF size = document.pageSize;
    const bool landscape = size.width() > size.height();
    return QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {});
}

std::vector<int> allPages(const Document& document)
{
    std::vector<int> pages(document.pageCount);
    std::iota(pages.begin(), pages.end(), 0);
    return pages;
}

void paintPages(const Document& document, QPagedPaintDevice& device, const std::vector<int>& pages)
{
    const Error failure("Impossibile completare la stampa");
    QPainter painter;
    if (!painter.begin(&device))
        throw failure;
    const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const double fit = std::min(
        {1.0, sheet.width() / document.pageSize.width(), sheet.height() / document.pageSize.height()});
    for (const int& page : pages) {
        if (&page != &pages.front() && !device.newPage())
            throw failure;
        painter.save();
        painter.scale(fit * device.logicalDpiX() / millimetresPerInch,
                      fit * device.logicalDpiY() / millimetresPerInch);
        document.paint(painter, page);
        painter.restore();
    }
    if (!painter.end())
        throw failure;
}

} // namespace

void savePdf(const Document& document, const QString& path)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    QPdfWriter writer(&content);
    writer.setTitle(document.title);
    writer.setCreator("TorviRobo");
    writer.setPageLayout(layoutOf(document));
    paintPages(document, writer, allPages(document));
    files::writeAtomically(path, content.data());
}

void setUpPrinter(QPrinter& printer, const Document& document)
{
    const QPageLayout layout = layoutOf(document);
    printer.setDocName(document.title);
    printer.setFullPage(true);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
}

void print(const Document& document, QPrinter& printer)
{
    std::vector<int> chosen = allPages(document);
    if (const QPageRanges ranges = printer.pageRanges(); !ranges.isEmpty())
        std::erase_if(chosen, [&](int page) { return !ranges.contains(page + 1); });
    if (chosen.empty())
        throw Error("Nessuna pagina da stampare");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);

    std::vector<int> pages;
    for (int copy = 0; copy < (printer.supportsMultipleCopies() ? 1 : printer.copyCount()); ++copy)
        pages.insert(pages.end(), chosen.begin(), chosen.end());
    paintPages(document, printer, pages);
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty())
        printing::checkLastJob(printer.printerName());
}

} // namespace torvi::report

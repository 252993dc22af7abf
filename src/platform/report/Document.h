#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

/// Printing. A project text is read into a `Design`; a `Composer` fills that with records and gives a
/// `Document`; `showPreview` shows any document, however it was made. Every length is in millimetres.
namespace torvi::report {

/// Finished pages, which are painted when they are looked at or printed.
struct Document {
    QString title;
    QSizeF pageSize{210, 297}; ///< Wider than tall for landscape.
    int pageCount = 0;
    /// Paints the page, from 0, in millimetres from the sheet's corner. Draw texts with `drawLines`.
    std::function<void(QPainter&, int page)> paint;
};

/// The file appears whole, or not at all.
void savePdf(const Document& document, const QString& path);

/// Gives the printer the document's name, sheet and orientation.
void setUpPrinter(QPrinter& printer, const Document& document);
/// Prints the pages that the printer is set to, at their true size unless the sheet is too small. Throws,
/// naming the printer, when its queue refuses the job.
void print(const Document& document, QPrinter& printer);

} // namespace torvi::report

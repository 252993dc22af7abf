#pragma once

#include <QColor>
#include <QRectF>
#include <QStringList>

class QPainter;

/// Texts on a page. They are measured without regard to the device, so screen and paper break lines alike.
namespace torvi::report {

struct TextStyle {
    QString family = "Arial";
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wraps = false; ///< Otherwise the text is one line, cut where it no longer fits.
};

double lineHeight(const TextStyle& style);
double textWidth(const QString& text, const TextStyle& style);
/// At least one line, none of them wider than the width.
QStringList breakIntoLines(const QString& text, const TextStyle& style, double width);
/// From the top of the area down, each aligned within its width.
void drawLines(QPainter& painter, const QRectF& area, const QStringList& lines, const TextStyle& style);

} // namespace torvi::report

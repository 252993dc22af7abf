#include "platform/report/FilledLine.h"

#include "platform/report/Barcode.h"

#include <QPainter>

namespace torvi::report {
namespace {

constexpr double hairline = 0.1;

double verticalPadding(const Cell& cell)
{
    return cell.padding.top() + cell.padding.bottom();
}

void paintFrame(QPainter& painter, const QRectF& box, Qt::Edges sides)
{
    const std::pair<Qt::Edge, QLineF> edges[] = {{Qt::LeftEdge, {box.topLeft(), box.bottomLeft()}},
                                                 {Qt::TopEdge, {box.topLeft(), box.topRight()}},
                                                 {Qt::RightEdge, {box.topRight(), box.bottomRight()}},
                                                 {Qt::BottomEdge, {box.bottomLeft(), box.bottomRight()}}};
    painter.setPen(QPen(Qt::black, hairline));
    for (const auto& [edge, line] : edges) {
        if (sides.testFlag(edge))
            painter.drawLine(line);
    }
}

} // namespace

FilledLine::FilledLine(const Line& line, const QRectF& table, const Context& context)
{
    double next = table.left();
    for (const Cell& cell : line.cells) {
        const double left = std::exchange(next, next + cell.width);
        const double width = std::min(cell.width, table.right() - left);
        if (width <= 0 || !cell.condition.holds(context))
            continue;
        FilledCell& filled = cells_.emplace_back(FilledCell{&cell, left, width});
        const QString text = cell.content.text.evaluate(context).text();
        const QRectF inside(left + cell.padding.left(), cell.padding.top(),
                            width - cell.padding.left() - cell.padding.right(), cell.barcodeHeight);
        if (cell.barcodeHeight <= 0)
            filled.lines = breakIntoLines(text, cell.content.style, inside.width());
        else if (!text.isEmpty())
            filled.bars = barsOf(text, inside);
    }
}

double FilledLine::height() const
{
    double tallest = 0;
    for (const FilledCell& filled : cells_) {
        const Cell& cell = *filled.cell;
        tallest = std::max(tallest, verticalPadding(cell) + (filled.bars.empty() ? 0 : cell.barcodeHeight) +
                                        filled.lines.size() * lineHeight(cell.content.style));
    }
    return tallest;
}

FilledLine FilledLine::takeTop(double height)
{
    FilledLine top = *this;
    for (size_t index = 0; index < cells_.size(); ++index) {
        FilledCell& rest = cells_[index];
        const double fitting = (height - verticalPadding(*rest.cell)) / lineHeight(rest.cell->content.style);
        const int count = std::max(1, static_cast<int>(fitting));
        top.cells_[index].lines = rest.lines.mid(0, count);
        rest.lines = rest.lines.mid(count);
        rest.bars.clear();
    }
    return top;
}

bool FilledLine::isUsedUp() const
{
    return std::ranges::all_of(cells_, [](const FilledCell& filled) { return filled.lines.isEmpty(); });
}

void FilledLine::paint(QPainter& painter, double top) const
{
    const double tall = height();
    for (const FilledCell& filled : cells_) {
        const QRectF box(filled.left, top, filled.width, tall);
        paintFrame(painter, box, filled.cell->frame);
        drawLines(painter, box.marginsRemoved(filled.cell->padding), filled.lines,
                  filled.cell->content.style);
        for (const QRectF& bar : filled.bars)
            painter.fillRect(bar.translated(0, top), Qt::black);
    }
}

} // namespace torvi::report

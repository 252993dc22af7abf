#include "platform/report/ListProject.h"

#include "platform/report/ProjectObjects.h"

#include <QRegularExpression>

namespace torvi::report {
namespace {

QColor colourOf(const QString& written)
{
    static const QRegularExpression rgb(R"(\((\d+),(\d+),(\d+)\))");
    const QRegularExpressionMatch parts = rgb.match(written);
    return QColor(parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt());
}

QRectF areaOf(const Section& object)
{
    return {object.millimetres("Position/Left"), object.millimetres("Position/Top"),
            object.millimetres("Position/Width"), object.millimetres("Position/Height")};
}

Paragraph paragraphOf(const Section& section)
{
    const Section& font = section.child("Font");
    return {Expression(section.value("Text")),
            {.family = font.value("FaceName", "Arial").remove(u'"'),
             .points = std::clamp(font.number("Size", 10), 1.0, 200.0),
             .bold = font.isOn("Bold"),
             .italic = font.isOn("Italic"),
             .underline = font.isOn("Underline"),
             .strikeOut = font.isOn("Strikeout"),
             .colour = colourOf(font.value("Color")),
             .alignment = alignmentOf(section),
             .wraps = section.isOn("LineWrap")}};
}

Cell cellOf(const Section& column, const Section& table)
{
    const Section& frame = column.isOn("Frame/Default") ? table : column;
    Cell cell{.width = column.millimetres("Width"),
              .content = paragraphOf(column),
              .barcodeHeight = column.isOn("Barcode") ? column.millimetres("Height", 10) : 0,
              .condition = Expression(column.value("Condition"))};
    cell.padding = {frame.millimetres("Frame/Left/Spacing", cell.padding.left()),
                    frame.millimetres("Frame/Top/Spacing", cell.padding.top()),
                    frame.millimetres("Frame/Right/Spacing", cell.padding.right()),
                    frame.millimetres("Frame/Bottom/Spacing", cell.padding.bottom())};
    cell.frame.setFlag(Qt::LeftEdge, frame.isOn("Frame/Left/Line"))
        .setFlag(Qt::TopEdge, frame.isOn("Frame/Top/Line"))
        .setFlag(Qt::RightEdge, frame.isOn("Frame/Right/Line"))
        .setFlag(Qt::BottomEdge, frame.isOn("Frame/Bottom/Line"));
    return cell;
}

std::vector<Line> linesOf(const Section& table, const QString& part)
{
    std::vector<Line> lines;
    for (const Section* section : table.child(part).childrenNamed("Line")) {
        Line& line =
            lines.emplace_back(Line{.condition = Expression(section->child("Options").value("LCondition"))});
        for (const Section* column : section->child("Columns").childrenNamed("Column"))
            line.cells.push_back(cellOf(*column, table));
    }
    return lines;
}

Table tableOf(const Section& object)
{
    const Section& table = object.child("Tables").child("Table");
    return {areaOf(object), linesOf(table, "Header"), linesOf(table, "Body")};
}

TextBox textBoxOf(const Section& object)
{
    TextBox box{.area = areaOf(object), .condition = Expression(object.value("Condition"))};
    for (const Section* line : object.child("Lines").childrenNamed("Line"))
        box.paragraphs.push_back(paragraphOf(*line));
    return box;
}

} // namespace

Design readListProject(const Section& project)
{
    return readObjects(project, tableOf, textBoxOf);
}

} // namespace torvi::report

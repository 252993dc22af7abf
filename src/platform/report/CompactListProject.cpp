#include "platform/report/CompactListProject.h"

#include "platform/Error.h"
#include "platform/report/ProjectObjects.h"

#include <QRegularExpression>

namespace torvi::report {
namespace {

/// The items of "(1,2,3)" or of "{(1,2,3),4,Arial}".
QStringList itemsOf(QString written)
{
    static const QRegularExpression brackets("[(){}]");
    return written.remove(brackets).split(u',');
}

/// The four lengths of "(left,top,right,bottom)".
QMarginsF sidesOf(const QString& written)
{
    const QStringList items = itemsOf(written);
    const auto side = [&](int index) { return items.value(index).toInt() / 1000.0; };
    return {side(0), side(1), side(2), side(3)};
}

QRectF areaOf(const Section& object)
{
    const QMarginsF sides = sidesOf(object.value("Rect"));
    return {QPointF(sides.left(), sides.top()), QPointF(sides.right(), sides.bottom())};
}

QColor colourOf(const QStringList& items)
{
    const auto part = [&](int index) { return std::clamp(items.value(index).toInt(), 0, 255); };
    return {part(0), part(1), part(2)};
}

TextStyle styleOf(const QString& font)
{
    enum { Points = 3, Weight = 8, Italic, Underline, StrikeOut, Family = 17 };
    const QStringList items = itemsOf(font);
    if (items.size() <= Family)
        throw Error("Carattere non valido nel report: " + font);
    return {.family = items[Family],
            .points = std::clamp(items[Points].toDouble(), 1.0, 200.0),
            .bold = items[Weight].toInt() >= 700,
            .italic = items[Italic].toInt() != 0,
            .underline = items[Underline].toInt() != 0,
            .strikeOut = items[StrikeOut].toInt() != 0,
            .colour = colourOf(items)};
}

/// The columns or paragraphs of a block, each with its pairs as entries.
std::vector<Section> itemLinesOf(const Section& block)
{
    static const QRegularExpression pair(R"(,\s*(\w+)=(?:¨([^¨]*)¨|(\{[^}]*\}|\([^)]*\)|[^,]*)))");
    std::vector<Section> items;
    for (const auto& [key, value] : block.entries) {
        if (!key.startsWith(u','))
            continue;
        Section& item = items.emplace_back();
        const QString line = key + u'=' + value;
        for (const QRegularExpressionMatch& match : pair.globalMatch(line))
            item.entries.emplace_back(match.captured(1), match.captured(2) + match.captured(3));
    }
    return items;
}

Paragraph paragraphOf(const Section& item, const QString& defaultFont)
{
    Paragraph paragraph{Expression(item.value("Text")), styleOf(item.value("Font", defaultFont))};
    paragraph.style.alignment = alignmentOf(item);
    return paragraph;
}

Line lineOf(const Section& block, const Section& table, const QString& defaultFont)
{
    // A table hides its rules by drawing them in white.
    const bool ruled = colourOf(itemsOf(table.value("FgColor"))) != Qt::white;
    Line line{.condition = Expression(block.value("LCondition"))};
    for (const Section& column : itemLinesOf(block)) {
        Cell& cell =
            line.cells.emplace_back(Cell{.width = column.millimetres("Width"),
                                         .content = paragraphOf(column, table.value("Font", defaultFont)),
                                         .padding = sidesOf(column.value("Space"))});
        // A number too long for its column goes on in the next line, since a part of it would mislead.
        cell.content.style.wraps = column.isOn("Fit") || cell.content.style.alignment == Qt::AlignRight;
        cell.frame.setFlag(Qt::TopEdge, ruled)
            .setFlag(Qt::BottomEdge, ruled)
            .setFlag(Qt::LeftEdge, ruled && column.isOn("Separator"))
            .setFlag(Qt::RightEdge, ruled && column.isOn("Separator"));
    }
    return line;
}

Table tableOf(const Section& object, const QString& defaultFont)
{
    static const QRegularExpression lineBlock(R"(^(Header)?Columns\d*$)");
    Table table{areaOf(object)};
    for (const Section& block : object.children) {
        if (const QRegularExpressionMatch match = lineBlock.match(block.name); match.hasMatch())
            (match.capturedLength(1) > 0 ? table.header : table.body)
                .push_back(lineOf(block, object, defaultFont));
    }
    return table;
}

/// Its own, or else its layer's.
QString conditionOf(const Section& object, const Section& project)
{
    for (const Section* layer : project.childrenNamed("Layer")) {
        if (object.value("Condition").isEmpty() && layer->number("LayerID") == object.number("LayerID"))
            return layer->value("Condition");
    }
    return object.value("Condition");
}

TextBox textBoxOf(const Section& object, const Section& project, const QString& defaultFont)
{
    TextBox box{.area = areaOf(object), .condition = Expression(conditionOf(object, project))};
    for (const Section& item : itemLinesOf(object.child("Lines")))
        box.paragraphs.emplace_back(paragraphOf(item, defaultFont)).style.wraps = true;
    return box;
}

} // namespace

Design readCompactListProject(const Section& project)
{
    const QString defaultFont = project.child("Layout").value("DefFont");
    return readObjects(
        project, [&](const Section& object) { return tableOf(object, defaultFont); },
        [&](const Section& object) { return textBoxOf(object, project, defaultFont); });
}

} // namespace torvi::report

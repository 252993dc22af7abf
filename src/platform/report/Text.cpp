#include "platform/report/Text.h"

#include "platform/ui/Messages.h"

#include <QPainter>
#include <QTextLayout>

namespace torvi::report {
namespace {

// Fonts have whole sizes, so they are laid out large and scaled down.
constexpr double unitsPerPoint = 10;
constexpr double unit = 25.4 / 72 / unitsPerPoint;

QFont fontOf(const TextStyle& style)
{
    QFont font(style.family);
    font.setPixelSize(std::max(1, qRound(style.points * unitsPerPoint)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QStringList wrap(QString text, const QFont& font, double width)
{
    QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString content = text.sliced(line.textStart(), line.textLength());
        while (!content.isEmpty() && content.back().isSpace())
            content.chop(1);
        lines << content;
    }
    layout.endLayout();
    return lines;
}

} // namespace

double lineHeight(const TextStyle& style)
{
    return QFontMetricsF(fontOf(style)).lineSpacing() * unit;
}

double textWidth(const QString& text, const TextStyle& style)
{
    return QFontMetricsF(fontOf(style)).horizontalAdvance(text) * unit;
}

QStringList breakIntoLines(const QString& text, const TextStyle& style, double width)
{
    QString plain = ui::displayed(text).replace(u'\t', u' ');
    while (!plain.isEmpty() && plain.back().isSpace())
        plain.chop(1);
    if (!style.wraps)
        plain.replace(u'\n', u' ');
    const QFont font = fontOf(style);
    const QFontMetricsF metrics(font);
    if (plain.isEmpty() || (!plain.contains(u'\n') && metrics.horizontalAdvance(plain) * unit <= width))
        return {plain};
    if (style.wraps)
        return wrap(plain, font, std::max(width, 0.0) / unit);
    return {metrics.elidedText(plain, Qt::ElideRight, width / unit)};
}

void drawLines(QPainter& painter, const QRectF& area, const QStringList& lines, const TextStyle& style)
{
    const QFont font = fontOf(style);
    const QFontMetricsF metrics(font);
    const double share = style.alignment & Qt::AlignRight ? 1 : style.alignment & Qt::AlignHCenter ? 0.5 : 0;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(unit, unit);
    painter.setFont(font);
    painter.setPen(style.colour);
    double baseline = metrics.ascent();
    for (const QString& line : lines) {
        const double indent =
            share == 0 ? 0 : share * (area.width() / unit - metrics.horizontalAdvance(line));
        painter.drawText(QPointF(indent, baseline), line);
        baseline += metrics.lineSpacing();
    }
    painter.restore();
}

} // namespace torvi::report

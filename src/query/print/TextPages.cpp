#include "query/print/TextPages.h"

#include "platform/dataset/Rows.h"

namespace torvi::query {

report::Document textPages(db::Dataset& pages, db::Dataset& lines, report::TextStyle style, bool landscape)
{
    std::map<int, QStringList> linesByPage;
    QString longest = " ";
    for (const db::Record& line : db::Rows(lines)) {
        const QString text = line.text("Descrizione");
        linesByPage[line.integer("NumeroPagina")] << text;
        if (text.size() > longest.size())
            longest = text;
    }
    QList<QStringList> sheets;
    qsizetype mostLines = 1;
    for (const db::Record& page : db::Rows(pages)) {
        sheets << linesByPage[page.integer("NumeroPagina")];
        mostLines = std::max(mostLines, sheets.back().size());
    }

    constexpr double margin = 12;
    const QSizeF size = landscape ? QSizeF(297, 210) : QSizeF(210, 297);
    const QRectF area = QRectF({}, size).adjusted(margin, margin, -margin, -margin);
    style.points *= std::min({1.0, area.width() / report::textWidth(longest, style),
                              area.height() / (mostLines * report::lineHeight(style))});
    return {
        .pageSize = size,
        .pageCount = static_cast<int>(sheets.size()),
        .paint = [=](QPainter& painter, int page) { report::drawLines(painter, area, sheets[page], style); }};
}

} // namespace torvi::query

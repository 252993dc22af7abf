/*
 * Turns a dataset into a printable table without needing a stored project. It measures the fetched
 * texts to get a width for each field, chooses the page orientation from their sum, and builds a
 * design with one heading line and one body line. The composer then applies that design to each
 * row. The dataset has to be open and read to its end before the design is made, because the
 * measuring looks only at rows already fetched.
 */
#include "PlainTable.h"

#include "platform/dataset/Rows.h"
#include "platform/report/Composer.h"

#include <numeric>

namespace torvi::kovu {
namespace {

using report::Expression;

constexpr double margin = 10;
constexpr QSizeF portrait(210, 297);
const report::TextStyle dataStyle{.points = 8, .wraps = true};
const report::TextStyle headingStyle{.points = 8, .bold = true, .wraps = true};

/// Room for the field's longest text, within reason.
double wantedWidth(db::Dataset& rows, int field)
{
    constexpr double widest = 70;
    constexpr double padding = 2.5;
    double width = report::textWidth(rows.field(field).name, headingStyle);
    // Stops measuring once the limit is reached, as longer texts cannot change the result: a text
    // 90 wide gives 70 + 2.5 = 72.5. Longer texts wrap inside their cell.
    for (int row = 0; row < rows.fetchedRows() && width < widest; ++row)
        width = std::max(width, report::textWidth(rows.cell(row, field).text(), dataStyle));
    return std::min(width, widest) + padding;
}

report::Cell cellOf(const QString& source, report::TextStyle style, const db::Field& field, double width)
{
    // The style is a copy, so setting the alignment leaves the shared constants alone. Heading and
    // body cells get the same alignment because both are made from the same field.
    style.alignment = field.isNumber() ? Qt::AlignRight : Qt::AlignLeft;
    return {.width = width, .content = {Expression(source), style}, .frame = Qt::BottomEdge};
}

report::Design designFor(db::Dataset& rows, const QString& title)
{
    std::vector<double> widths;
    for (int field = 0; field < rows.fieldCount(); ++field)
        widths.push_back(wantedWidth(rows, field));
    const double wanted = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Portrait leaves 210 - 20 = 190 for the columns; a wanted width of 200 turns the page, which
    // leaves 277.
    const QSizeF page = wanted <= portrait.width() - 2 * margin ? portrait : portrait.transposed();
    const QRectF area = QRectF({}, page).adjusted(margin, 2 * margin, -margin, -2 * margin);

    report::Line header, body;
    for (int index = 0; const db::Field& field : rows.fields()) {
        // Columns shrink in proportion but are not stretched: 554 wanted on 277 halves each one,
        // while 100 wanted stays 100. With no fields the loop does not run, so a zero total is not
        // used as divisor.
        const double width = widths[index++] * std::min(1.0, area.width() / wanted);
        header.cells.push_back(cellOf(Expression::sourceOfText(field.name), headingStyle, field, width));
        body.cells.push_back(cellOf(Expression::sourceOfField(field.name), dataStyle, field, width));
    }
    const report::Paragraph heading{Expression(Expression::sourceOfText(title)),
                                    {.points = 12, .bold = true}};
    const report::Paragraph pageNumber{Expression(R"("Pag. "+Page$()+" di "+TotalPages$())"),
                                       {.points = 8, .alignment = Qt::AlignRight}};
    // The title and the page number lie in the bands that area leaves free. In portrait the title
    // takes 10 to 20, the table 20 to 277 and the page number 282 to 287.
    return {.pageSize = page,
            .table = {area, {header}, {body}},
            .texts = {{{margin, margin, area.width(), margin}, {heading}},
                      {{margin, area.bottom() + margin / 2, area.width(), margin / 2}, {pageNumber}}}};
}

} // namespace

report::Document plainTable(db::Dataset& rows, const QString& title)
{
    rows.open();
    const db::Rows all(rows); // first, since the widths depend on every row
    report::Composer composer(designFor(rows, title));
    for (const db::Record& row : all)
        composer.add(row);
    return composer.finish(title);
}

} // namespace torvi::kovu

#pragma once

#include "platform/report/Expression.h"
#include "platform/report/Text.h"

#include <QMarginsF>

/// What a list looks like, whichever syntax its project was written in.
namespace torvi::report {

struct Paragraph {
    Expression text;
    TextStyle style;
};

struct Cell {
    double width = 0; ///< Cut at the table's right edge.
    Paragraph content;
    QMarginsF padding{1, 0.5, 1, 0.5};
    Qt::Edges frame;          ///< The sides that have a hairline.
    double barcodeHeight = 0; ///< Above 0, the text is drawn as a barcode.
    Expression condition;     ///< When it fails, the cell's place stays blank.
};

struct Line {
    std::vector<Cell> cells;
    Expression condition;
};

/// The header is repeated on each page. A record's body lines stay together, unless no page could hold them.
struct Table {
    QRectF area;
    std::vector<Line> header, body;
};

/// On every page where its condition holds. Lines that fall below its area are left out.
struct TextBox {
    QRectF area;
    std::vector<Paragraph> paragraphs;
    Expression condition;
};

struct Design {
    /// The fields and variables that its formulas read, in capitals.
    QStringList names() const;

    QSizeF pageSize{210, 297};
    Table table;
    std::vector<TextBox> texts;
};

} // namespace torvi::report

#pragma once

#include "platform/dataset/Rows.h"
#include "query/print/Totals.h"

namespace torvi::query {

constexpr int printedLineLength = 136;

/// Rows as lines of fixed-width cells between '|'. Columns past the line's end are left out. Texts are cut to
/// their column; numbers never are, so their column widens, and is left out unless all of it fits.
class TextLines {
public:
    TextLines(db::Dataset& rows, Look look, bool fullMemos);

    QString headings() const;
    /// Hands over every line under the headings, those of the totals included.
    void compose(const std::function<void(const QString&)>& addLine) const;

private:
    using CellText = std::function<QString(const ColumnLook&)>;

    void fitColumns();
    QString line(const CellText& textOf) const;
    QString valueText(const db::Record& record, const ColumnLook& column) const;
    QString totalText(const ColumnLook& column) const;
    QStringList recordLines(const db::Record& record) const;

    const db::Fields& fields_;
    db::Rows rows_;
    Look look_;
    Look columns_; ///< The printed ones, at their printed widths.
    Totals totals_;
    bool fullMemos_;
};

} // namespace torvi::query

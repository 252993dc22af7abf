#pragma once

#include "platform/ui/Colours.h"

#include <QStringList>

#include <vector>

namespace torvi::grid {

struct ColumnLook {
    QString field; ///< In capitals, like the origin.
    QString origin;
    QString title;
    int width = 0; ///< Pixels; a hidden column keeps its own.
    bool visible = true;
    ui::StoredColour colour = 0; ///< 0 for the grid's.
    int sortCode = 0;            ///< ORDINAMENTO; see `Sort`.
};

/// The columns of a grid, from left to right.
using Look = std::vector<ColumnLook>;

struct SortKey {
    QString field;
    bool descending = false;
};

/// The order that the operator has chosen on the titles: one column or, with Ctrl, a list of them.
struct Sort {
    static Sort of(const Look& look);
    /// A single sort is coded 1 or 2; a list 10, 20 and so on, negative when descending.
    void writeInto(Look& look) const;

    /// A title is double-clicked: its column sorts ascending, or turns round if it did so already.
    void click(const QString& field, bool withControl);
    QStringList fields() const;

    std::vector<SortKey> keys;
    bool isList = false;
};

} // namespace torvi::grid

#pragma once

#include "warehouse/DMMagF.h"

namespace torvi::documents {

struct RetroactiveChange {
    /// Names the tag that keeps user, date, old price and old quantity in the row's note. Others write none.
    enum class Kind { Light = 0, Critical = 1 };

    int noteId = 0;
    int row = 0;
    QString code, extension; ///< The article that the row must still be of.
    double quantity = 0;
    double price = 0;
    Kind kind = Kind::Light;
};

/// Changes price and quantity of a row of an incoming note, and of its stock movement if it has one; the
/// discounts become 0. Both are committed together, in a transaction of their own, and then the article is
/// recalculated in the current warehouse. Every failure throws; one of the recalculation leaves the change
/// made.
void changeIncomingRow(SessionCell session, TDataModuleMagF& warehouse, const RetroactiveChange& change);

} // namespace torvi::documents

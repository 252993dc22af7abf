#pragma once

#include <QColor>

namespace torvi::ui {

/// A colour as the product family stores it: blue, green and red bytes, or, when negative, the number of a
/// system colour in the lowest byte.
using StoredColour = qint32;

constexpr StoredColour systemColour(int number)
{
    return INT32_MIN + number;
}

QColor fromStored(StoredColour colour);
StoredColour toStored(const QColor& colour);

/// Black or white, whichever can be read on that background.
QColor inkOn(const QColor& background);

} // namespace torvi::ui

#pragma once

#include <QColor>

namespace torvi::ui {

/// A colour as the product family stores it: blue, green and red bytes, or, when negative, the number of a
/// system colour in the lowest byte.
using StoredColour = qint32;

/// The high byte all set, as the other programs that share these tables write it: the desktop's is -16777215.
constexpr StoredColour systemColour(int number)
{
    return static_cast<StoredColour>(0xff000000u | static_cast<quint32>(number));
}

QColor fromStored(StoredColour colour);
StoredColour toStored(const QColor& colour);

/// Black or white, whichever can be read on that background.
QColor inkOn(const QColor& background);

} // namespace torvi::ui

#pragma once

#include <QLabel>

namespace torvi {

enum class Emblem { Question, Notice, Error, Alarm };

/// The picture of a notice window, large enough to be read from across the cutting room.
QLabel* emblemPicture(Emblem emblem);

} // namespace torvi

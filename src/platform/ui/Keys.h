#pragma once

#include <QKeyEvent>

namespace torvi::ui {

inline bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// As each key of a scanned code does; a shortcut does not.
inline bool typesCharacter(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

} // namespace torvi::ui

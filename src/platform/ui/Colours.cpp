/*
 * Translates between stored colour numbers and QColor, and picks a legible text colour. A negative
 * number is looked up in the current palette at each call, so it follows the theme; any other is
 * unpacked byte by byte.
 */
#include "platform/ui/Colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace torvi::ui {
namespace {

QPalette::ColorRole roleOf(int systemColourNumber)
{
    using enum QPalette::ColorRole;
    static const std::map<int, QPalette::ColorRole> roles = {
        {1, Dark},         {2, Highlight},        {3, Mid},
        {5, Base},         {6, Shadow},           {7, WindowText},
        {8, Text},         {9, HighlightedText},  {12, Dark},
        {13, Highlight},   {14, HighlightedText}, {15, Button},
        {16, Dark},        {17, PlaceholderText}, {18, ButtonText},
        {20, Light},       {21, Shadow},          {22, Midlight},
        {23, ToolTipText}, {24, ToolTipBase}};
    // Numbers missing from the table fall back to the window background.
    const auto found = roles.find(systemColourNumber);
    return found == roles.end() ? Window : found->second;
}

} // namespace

QColor fromStored(StoredColour colour)
{
    if (colour < 0)
        return QGuiApplication::palette().color(roleOf(colour & 0xff));
    // Red is the lowest byte: 255 is pure red and 0xff0000 pure blue.
    return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

// The result is never negative, so a system colour that went through `fromStored` is stored as the
// fixed colour it had then. Alpha is lost.
StoredColour toStored(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QColor inkOn(const QColor& background)
{
    // Weighted by how bright each primary looks: pure green gives 0.587 and black ink, pure red
    // 0.299 and white.
    const double luma = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luma < 0.5 ? Qt::white : Qt::black;
}

} // namespace torvi::ui

/*
 * Paints a round sign 200 logical pixels wide and returns it in a label. The emblem's number picks
 * a colour and a character from a table; an entry without a character gets clock hands instead.
 */
#include "session/windows/Emblems.h"

#include "platform/ui/Controls.h"

#include <QPainter>

namespace torvi {
namespace {

constexpr int side = 200;

struct Look {
    QRgb colour;
    const char* sign;
};

// In the order of Emblem.
constexpr Look looks[] = {{0x2F6DB5, "?"}, {0xE09A1B, "!"}, {0xC6372F, "×"}, {0x2E8B57, nullptr}};

void drawClockHands(QPainter& painter, QPoint centre)
{
    // One hand points straight up, the other right and slightly down, so the clock shows about
    // four.
    painter.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPoint(0, -58));
    painter.drawLine(centre, centre + QPoint(36, 22));
}

} // namespace

QLabel* emblemPicture(Emblem emblem)
{
    auto* label = ui::named<QLabel>("Image1");
    // The cast is an unchecked index, so a new Emblem needs its entry at the same place in the
    // table.
    const Look& look = looks[static_cast<int>(emblem)];
    const QRect area(0, 0, side, side);

    // At a ratio of 1.5 the pixmap has 300 pixels a side, yet the painter still works in 200
    // logical units.
    QPixmap picture(area.size() * label->devicePixelRatioF());
    picture.setDevicePixelRatio(label->devicePixelRatioF());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(look.colour));
    painter.setPen(QPen(QColor(look.colour).lighter(150), 10));
    // The pen reaches 5 beyond the outline, so an inset of 8 keeps the whole ring inside the
    // picture.
    painter.drawEllipse(area.adjusted(8, 8, -8, -8));
    if (look.sign) {
        QFont font = label->font();
        font.setBold(true);
        font.setPixelSize(side * 2 / 3);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter, look.sign);
    } else {
        drawClockHands(painter, area.center());
    }
    painter.end();

    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace torvi

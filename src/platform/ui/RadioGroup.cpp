/*
 * Lays radio buttons out in a grid and uses each item's position as its id in the button group,
 * which is how an index finds its button.
 */
#include "platform/ui/RadioGroup.h"

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"

#include <QRadioButton>

namespace torvi::ui {

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns)
    : QGroupBox(title)
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    // Rounds up and fills column by column: 5 items in 2 columns give 3 rows, and item 4 lands in
    // row 1 of column 1.
    const int rows = static_cast<int>((items.size() + columns - 1) / columns);
    for (int item = 0; item < items.size(); ++item) {
        auto* button = named<QRadioButton>(name + u'_' + QString::number(item), items[item]);
        buttons_.addButton(button, item);
        grid->addWidget(button, item % rows, item / rows);
    }
    grid->setRowStretch(rows, 1);
}

void RadioGroup::setIndex(int index)
{
    const QSignalBlocker silence(buttons_);
    const int last = static_cast<int>(buttons_.buttons().size()) - 1;
    // An exclusive group refuses to uncheck its chosen button, so choosing none needs this off for
    // a moment.
    buttons_.setExclusive(false);
    for (int item = 0; item <= last; ++item)
        buttons_.button(item)->setChecked(item == std::min(index, last));
    buttons_.setExclusive(true);
}

void RadioGroup::onChoice(std::function<void()> handler)
{
    onAction(&buttons_, &QButtonGroup::idToggled, this, [handler](int, bool chosen) {
        // A change toggles two buttons, the one left and the one chosen; only the latter counts.
        if (chosen)
            handler();
    });
}

} // namespace torvi::ui

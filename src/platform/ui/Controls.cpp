/*
 * Builds controls and nests them into rows, columns and forms. The factories return widgets
 * without a parent, and the layout functions take them as `Item` values, each holding a widget, a
 * layout or neither. `filled` serves both rows and columns, while forms place their cells through
 * `place`. A layout made here gets its parent only when it is put into another layout or set on a
 * widget, as `group` and `panel` do.
 */
#include "platform/ui/Controls.h"

#include "platform/files/Files.h"
#include "platform/ui/Messages.h"

#include <QScreen>

namespace torvi::ui {
namespace {

constexpr int spacing = 8;

template <typename Layout>
Layout* filled(std::initializer_list<Item> items)
{
    auto* layout = new Layout;
    layout->setSpacing(spacing);
    for (const Item& item : items) {
        // An item with neither widget nor layout is a stretch. Its share is always 1, so `grow`
        // has no effect on it.
        if (item.widget)
            layout->addWidget(item.widget, item.growth);
        else if (item.layout)
            layout->addLayout(item.layout, item.growth);
        else
            layout->addStretch(1);
    }
    return layout;
}

// An empty item leaves its cell free, and the other cell of the line keeps its place.
void place(QFormLayout* layout, int line, QFormLayout::ItemRole role, const Item& item)
{
    if (item.widget)
        layout->setWidget(line, role, item.widget);
    else if (item.layout)
        layout->setLayout(line, role, item.layout);
}

} // namespace

QLabel* label(const QString& name, const QString& text)
{
    auto* widget = named<QLabel>(name, displayed(text));
    // By default QLabel guesses the format, and a text that looks like HTML would be rendered as
    // markup.
    widget->setTextFormat(Qt::PlainText);
    return widget;
}

QLabel* caption(const QString& text)
{
    return label({}, text);
}

QPushButton* button(const QString& name, const QString& text)
{
    auto* widget = named<QPushButton>(name, text);
    widget->setAutoDefault(false);
    return widget;
}

QPushButton* button(const QString& name, const QString& text, QStyle::StandardPixmap picture)
{
    QPushButton* widget = button(name, text);
    widget->setIcon(widget->style()->standardIcon(picture));
    return widget;
}

QPushButton* focusButton(const QString& name, const QString& text, QWidget* control)
{
    QPushButton* widget = button(name, text);
    // The button must not take the focus itself, or a click would first pull it away from the
    // field in use. The click then hands it to `control`; that connection ends when either of the
    // two is destroyed.
    widget->setFocusPolicy(Qt::NoFocus);
    QObject::connect(widget, &QPushButton::clicked, control, qOverload<>(&QWidget::setFocus));
    return widget;
}

QPlainTextEdit* memo(const QString& name)
{
    auto* widget = named<QPlainTextEdit>(name);
    widget->setReadOnly(true);
    widget->setTabChangesFocus(true);
    return widget;
}

void setBold(QWidget* widget, double scale)
{
    QFont font = widget->font();
    font.setBold(true);
    // A font sized in pixels reports -1 as its point size. It turns bold but keeps its size, since
    // a negative size cannot be set.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    widget->setFont(font);
}

// Works on a copy, so passing the shared `stretch` leaves it unchanged.
Item grow(Item item, int share)
{
    item.growth = share;
    return item;
}

QHBoxLayout* row(std::initializer_list<Item> items)
{
    return filled<QHBoxLayout>(items);
}

QVBoxLayout* column(std::initializer_list<Item> items)
{
    return filled<QVBoxLayout>(items);
}

QFormLayout* form(std::initializer_list<std::pair<Item, Item>> rows)
{
    auto* layout = new QFormLayout;
    layout->setSpacing(spacing);
    // The default policy depends on the platform's style; this one lets fields widen everywhere.
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    int line = 0;
    for (const auto& [title, field] : rows) {
        place(layout, line, QFormLayout::LabelRole, title);
        // The line advances only here, after both cells of the pair are placed.
        place(layout, line++, QFormLayout::FieldRole, field);
    }
    return layout;
}

QGroupBox* group(const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

QWidget* panel(const QString& name, QLayout* content)
{
    auto* widget = named<QWidget>(name);
    // A layout on a widget gets the style's margins, which would indent a nested panel against its
    // neighbours.
    content->setContentsMargins({});
    widget->setLayout(content);
    return widget;
}

void centreOnScreen(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    // On a 1920 x 1040 area at the origin the centre is (959, 519). An 800 x 600 window has its
    // own at (399, 299), so its corner goes to (560, 220).
    const QPoint corner = screen.center() - window->rect().center();
    // A window larger than the screen would get a corner beyond the left or top edge. It is held
    // at that edge, so that its title bar stays in reach.
    window->move(std::max(corner.x(), screen.left()), std::max(corner.y(), screen.top()));
}

bool loadIcon(QWidget* window, const QString& relativePath)
{
    const QString path = files::resolve(files::hostFolder() + relativePath);
    if (!TFile::Exists(path))
        return false;
    window->setWindowIcon(QIcon(path));
    return true;
}

} // namespace torvi::ui

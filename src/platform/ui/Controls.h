#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

/// Named controls and the layouts that hold them, so that every window has one manner and one spacing.
/// A control belongs to its window from the moment it is in a layout.
namespace torvi::ui {

template <typename Widget, typename... Arguments>
Widget* named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// Shows plain text.
QLabel* label(const QString& name, const QString& text = {});
/// A label that needs no name.
QLabel* caption(const QString& text);
/// Enter presses it only after `setDefault`.
QPushButton* button(const QString& name, const QString& text);
QPushButton* button(const QString& name, const QString& text, QStyle::StandardPixmap picture);
/// A caption that moves the focus to its control when it is clicked.
QPushButton* focusButton(const QString& name, const QString& text, QWidget* control);
/// A read-only text of several lines, for logs and summaries.
QPlainTextEdit* memo(const QString& name);
void setBold(QWidget* widget, double scale = 1);

/// What a row or a column holds: a widget, a layout, a text (as a caption) or `stretch`.
struct Item {
    Item() = default;
    Item(QWidget* content) : widget(content) {}
    Item(QLayout* content) : layout(content) {}
    Item(const char* text) : widget(caption(text)) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int growth = 0;
};

/// Empty room that takes what is left.
inline const Item stretch;
/// The item takes what is left, in proportion to its share.
Item grow(Item item, int share = 1);

QHBoxLayout* row(std::initializer_list<Item> items);
QVBoxLayout* column(std::initializer_list<Item> items);
/// Two aligned columns: captions and their fields.
QFormLayout* form(std::initializer_list<std::pair<Item, Item>> rows);
QGroupBox* group(const QString& title, QLayout* content);
/// A widget around a layout, without margins: a page, or something to show and hide as one.
QWidget* panel(const QString& name, QLayout* content);

void centreOnScreen(QWidget* window);
/// Takes the icon from a file under the host's folder; false, and no change, when it is missing.
bool loadIcon(QWidget* window, const QString& relativePath);

} // namespace torvi::ui

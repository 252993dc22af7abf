#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QWidget>

#include <functional>
#include <stdexcept>

/// Working windows as an operator does: by clicks and keys, on controls found by name. It needs Qt
/// and GoogleTest alone, since the host of the system tests uses it too.
namespace torvi::test {

template <typename Widget = QWidget>
Widget* child(const QWidget* window, const QString& name)
{
    for (QObject* found : window->findChildren<QObject*>(name)) {
        if (auto* widget = dynamic_cast<Widget*>(found))
            return widget;
    }
    throw std::runtime_error("No such control: " + name.toStdString());
}

/// Shows the window and gives it the keyboard.
void activate(QWidget* window);
/// Throws when an operator could not reach the control: it is hidden or disabled.
void click(const QWidget* window, const QString& name);
/// Replaces the control's text, key by key.
void type(const QWidget* window, const QString& name, const QString& text);
/// Sends a key to the control that has the focus.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// A barcode scanner: the code and Enter, to whichever control has the focus.
void scan(QWidget* window, const QString& code);
/// As the window system gives input to a busy program: it waits in the queue, and arrives when the program
/// next takes input. For presses and scans made while a run goes on.
void clickWhenFree(const QWidget* window, const QString& name);
void scanWhenFree(QWidget* window, const QString& code);
/// Of a label, an edit, a memo, a combo box or a button.
QString textOf(const QWidget* window, const QString& name);
/// Each row of a view's model as its texts joined by '|'.
QStringList rowsOf(const QAbstractItemModel* model);
/// The column headings of a view's model, joined by '|'.
QString headingsOf(const QAbstractItemModel* model);

/// Runs the event loop until the condition holds; false when it never does.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, int timeoutMs = 20'000);

/// Works the next modal window that opens; several calls take the windows in turn, nested ones too.
/// The test fails if the steps leave it open, or if it never opens.
void onNextDialog(std::function<void(QWidget*)> steps);

/// Calls an entry point of the current folder's library. Returns the window that it opened, or null.
QWidget* openEntryPoint(const char* name, int userNumber = 1, int windowKey = 1);
void closeOpenedWindows();

/// Saves a picture of the widget as NAME.png, when TORVI_PICTURES names a folder.
void takePicture(QWidget* widget, const QString& name);

} // namespace torvi::test

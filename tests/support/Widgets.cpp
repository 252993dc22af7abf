/*
 * Drives Qt windows with synthetic mouse and key events on controls looked up by name. A modal
 * dialog blocks the code that opens it, so its steps are queued beforehand with onNextDialog, and
 * a polling timer runs them from inside the dialog's own event loop. Steps that throw are reported
 * as test failures there, so no exception passes through that loop. closeOpenedWindows ends a
 * test: it checks that no awaited dialog is left over and deletes the windows that were opened.
 */
#include "support/Widgets.h"

#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <dlfcn.h>

#include <deque>

namespace torvi::test {
namespace {

// Steps for dialogs yet to open, first in, first out. While this is not empty a timer is pending,
// which is why onNextDialog starts one for the first entry alone.
std::deque<std::function<void(QWidget*)>> awaitedDialogs;
// Dialogs whose steps are running now, so that polling inside them does not take the same dialog
// again.
QList<QPointer<QWidget>> workedDialogs;

QWidget* reachable(const QWidget* window, const QString& name)
{
    QWidget* control = child(window, name);
    if (!control->isVisible() || !control->isEnabled())
        throw std::runtime_error("Hidden or disabled: " + name.toStdString());
    return control;
}

QWidget* focused(QWidget* window)
{
    return window->focusWidget() ? window->focusWidget() : window;
}

void typeInto(QWidget* control, const QString& text)
{
    for (const QChar character : text) {
        // For letters, digits and common signs Qt's key code equals the upper-case character: 'a'
        // gives 0x41, Key_A, while the text sent stays 'a'.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, control, key, character, Qt::NoModifier);
    }
}

void work(QWidget* dialog, const std::function<void(QWidget*)>& steps)
{
    // The steps may delete the dialog; this pointer then turns null instead of dangling.
    const QPointer<QWidget> alive = dialog;
    workedDialogs << alive;
    try {
        activate(dialog);
        steps(dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    if (alive && alive->isVisible()) {
        ADD_FAILURE() << "Left open: " << alive->windowTitle();
        // Hidden by force, or the loop of a dialog left open would go on and the test would hang.
        alive->hide();
    }
    workedDialogs.removeOne(alive);
}

// A new timer each time, since one whose slot is running does not fire inside a nested dialog's loop.
void watchForDialogs()
{
    QTimer::singleShot(2, [] {
        if (awaitedDialogs.empty())
            return;
        // Set again before the steps run, since they may open a nested dialog that has steps
        // waiting too.
        watchForDialogs();
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || workedDialogs.contains(dialog))
            return;
        // Taken off the queue before they run, so a nested dialog gets the next steps and not
        // these.
        const auto steps = std::move(awaitedDialogs.front());
        awaitedDialogs.pop_front();
        work(dialog, steps);
    });
}

} // namespace

void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        throw std::runtime_error("Never active: " + window->windowTitle().toStdString());
}

void click(const QWidget* window, const QString& name)
{
    QWidget* control = reachable(window, name);
    // A check box or a radio button answers on its indicator and text, however wide it is laid out.
    QTest::mouseClick(control, Qt::LeftButton, {},
                      QPoint(std::min(8, control->width() / 2), control->height() / 2));
}

void type(const QWidget* window, const QString& name, const QString& text)
{
    QWidget* control = reachable(window, name);
    control->setFocus();
    // Selecting all and deleting first makes the new text replace the old; an empty text just
    // clears the control.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(control, &selectAll);
    QTest::keyClick(control, Qt::Key_Delete);
    typeInto(control, text);
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!window->isActiveWindow())
        activate(window->window());
    QTest::keyClick(focused(window), key, modifiers);
}

void scan(QWidget* window, const QString& code)
{
    typeInto(focused(window), code);
    press(window, Qt::Key_Return);
}

void clickWhenFree(const QWidget* window, const QString& name)
{
    const QWidget* control = reachable(window, name);
    const QPoint centre = control->rect().center();
    // The event goes to the native window, so the local position is in that window's coordinates
    // and not the control's.
    const QPointF local = control->mapTo(control->window(), centre), global = control->mapToGlobal(centre);
    QWindow* native = control->window()->windowHandle();
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    // Asynchronous delivery queues the event and returns, so nothing is clicked during this call.
    // The control was checked now, and may have changed by the time the click arrives.
    QWindowSystemInterface::handleMouseEvent<Queued>(native, local, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(native, local, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

void scanWhenFree(QWidget* window, const QString& code)
{
    QWindow* native = window->window()->windowHandle();
    // No control is named here: whichever has the focus when the events are handled gets them.
    const auto stroke = [native](int key, const QString& text) {
        using Queued = QWindowSystemInterface::AsynchronousDelivery;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<Queued>(native, type, key, Qt::NoModifier, text);
    };
    for (const QChar character : code)
        stroke(character.toUpper().unicode(), character);
    stroke(Qt::Key_Return, "\r");
}

QString textOf(const QWidget* window, const QString& name)
{
    const QWidget* control = child(window, name);
    // Plain text edits and combo boxes have no Qt property called text, so the last line would
    // give an empty string for them.
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return control->property("text").toString();
}

QStringList rowsOf(const QAbstractItemModel* model)
{
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        lines << texts.join(u'|');
    }
    return lines;
}

QString headingsOf(const QAbstractItemModel* model)
{
    QStringList headings;
    for (int column = 0; column < model->columnCount(); ++column)
        headings << model->headerData(column, Qt::Horizontal).toString();
    return headings.join(u'|');
}

bool eventually(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void onNextDialog(std::function<void(QWidget*)> steps)
{
    awaitedDialogs.push_back(std::move(steps));
    if (awaitedDialogs.size() == 1)
        watchForDialogs();
}

QWidget* openEntryPoint(const char* name, int userNumber, int windowKey)
{
    using EntryPoint = std::int32_t(std::int32_t, std::int32_t);
    // The path is relative, so the current folder decides which library is loaded. It stays
    // loaded, since the windows it opens run its code.
    void* library = ::dlopen("./libTorviRobo.so", RTLD_NOW);
    auto* entryPoint = reinterpret_cast<EntryPoint*>(library ? ::dlsym(library, name) : nullptr);
    if (!entryPoint)
        throw std::runtime_error(::dlerror());
    // The entry point returns a status and not its window, which is therefore found as the visible
    // one that was not there before.
    const QWidgetList before = QApplication::topLevelWidgets();
    EXPECT_EQ(entryPoint(userNumber, windowKey), 0);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !before.contains(window)) {
            activate(window);
            return window;
        }
    }
    return nullptr;
}

void closeOpenedWindows()
{
    // Emptied even when the check fails, so that leftover steps do not act on the next test's
    // dialogs.
    EXPECT_EQ(std::exchange(awaitedDialogs, {}).size(), 0u) << "An awaited dialog never opened";
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->testAttribute(Qt::WA_DeleteOnClose))
            window->close();
    }
    // Closing such a window only posts its deletion, which would wait for an event loop; sending
    // it now runs the destructors before this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void takePicture(QWidget* widget, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("TORVI_PICTURES"); !folder.isEmpty()) {
        // Lets pending layout and paint events take effect before the picture.
        QCoreApplication::processEvents();
        widget->grab().save(folder + u'/' + name + ".png");
    }
}

} // namespace torvi::test

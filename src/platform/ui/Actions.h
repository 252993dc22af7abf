#pragma once

#include "platform/ui/Messages.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QAction;
class QLineEdit;
class QWidget;

/// The one way in for an operator's action. The host owns the event loop, so no exception may reach it.
namespace torvi::ui {

using Handler = std::function<void()>;

/// Runs the handler on a fresh view of the database and shows what it throws. False when it threw.
bool guarded(const Handler& handler) noexcept;

/// Connects a signal to a guarded handler, which takes all of the signal's arguments or none.
template <typename Sender, typename Signal, typename Function>
QMetaObject::Connection onAction(const Sender* sender, Signal signal, const QObject* owner, Function handler)
{
    if constexpr (std::is_invocable_v<Function>) {
        return QObject::connect(sender, signal, owner, [handler, sender] {
            const OverWindowOf over(sender);
            guarded(handler);
        });
    } else {
        return [&]<typename Class, typename... Arguments>(void (Class::*)(Arguments...)) {
            return QObject::connect(sender, signal, owner, [handler, sender](Arguments... arguments) {
                const OverWindowOf over(sender);
                guarded([&] { handler(arguments...); });
            });
        }(signal);
    }
}

/// A button or menu item that starts work runs once for a press while its run goes on: the clicks on its
/// window that the run held back are dropped when it ends, and keys go on to their fields, since a scanner
/// types ahead.
void onClick(QAbstractButton* button, Handler handler);
void onTrigger(QAction* action, Handler handler);
/// Enter in this field runs the handler and presses no default button: a scanner ends each code with one.
void onEnter(QLineEdit* edit, Handler handler);
/// A key that works anywhere in the widget's window.
void onKey(QWidget* window, const QKeySequence& key, Handler handler);

/// Lets windows repaint during long work. Clicks and keys wait for the work to end: keys reach their
/// fields then, and clicks on the window of a button's run are dropped (see `onClick`).
void keepPainting();

/// While it exists, the widget's window shows the wait cursor and cannot be closed, so nothing can free the
/// session under a run; clicks and keys that a nested event loop would deliver to it are dropped.
class Busy : public QObject {
public:
    explicit Busy(QWidget* widget);
    ~Busy() override;

private:
    bool eventFilter(QObject* target, QEvent* event) override;

    QPointer<QWidget> window_;
};

} // namespace torvi::ui

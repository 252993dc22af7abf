/*
 * Carries an operator's clicks, keys and menu choices to handlers, and keeps exceptions and
 * repeated presses in check on the way. Every handler runs inside `guarded`; those of buttons and
 * menu items also run under a `OneRun`, which filters the whole application's events until the run
 * is over. `Busy` is a second filter, for the lifetime of a long task, and stops closing as well
 * as input. Both filters act only on the one window they were made for.
 */
#include "platform/ui/Actions.h"

#include "platform/Error.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace torvi::ui {
namespace {

// An action or a shortcut is no widget, so the search climbs to the nearest ancestor that is one.
// Without such an ancestor the result is null, and `OneRun` then installs no filter.
QWidget* windowOf(const QObject* control)
{
    while (control && !control->isWidgetType())
        control = control->parent();
    return control ? static_cast<const QWidget*>(control)->window() : nullptr;
}

/// While a button's run goes on, its window takes no press of a button, by click or by key. What the
/// operator did meanwhile waits in the window system's queue (see `keepPainting`), so the run ends by
/// emptying it: held-back presses are dropped there, and keys go on to their fields.
class OneRun : public QObject {
public:
    explicit OneRun(const QObject* control) : window_(windowOf(control))
    {
        if (window_)
            qApp->installEventFilter(this);
    }

    ~OneRun() override
    {
        if (!window_)
            return;
        // The filter is still installed here, so the waiting presses meet it as this short loop
        // delivers them. The zero timer ends the loop once it has had its turn.
        QEventLoop queue;
        QTimer::singleShot(0, &queue, &QEventLoop::quit);
        queue.exec();
    }

    Q_DISABLE_COPY_MOVE(OneRun)

private:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Before it reaches a widget, a click would move the focus from a scanner's field.
            if (target->isWindowType())
                return window_ && target == window_->windowHandle();
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A key bound for a field passes, and only one that would press a button goes on to
            // the window test.
            if (!qobject_cast<QAbstractButton*>(target))
                return false;
            break;
        default:
            return false;
        }
        const auto* widget = qobject_cast<QWidget*>(target);
        return widget && widget->window() == window_;
    }

    // The handler may destroy the window, and this then turns null instead of dangling.
    QPointer<QWidget> window_;
};

template <typename Sender, typename Signal>
void runOnceFor(Sender* sender, Signal signal, Handler handler)
{
    // `run` is destroyed before `over`, and both after `guarded` has returned, so the queue is
    // emptied only when the handler is done and its failure has been shown.
    QObject::connect(sender, signal, sender, [sender, handler = std::move(handler)] {
        const OverWindowOf over(sender);
        const OneRun run(sender);
        guarded(handler);
    });
}

// A child of the edit it watches, so it is freed with it.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* edit, Handler handler) : QObject(edit), handler_(std::move(handler)) {}

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(*static_cast<QKeyEvent*>(event)))
            return false;
        const OverWindowOf over(parent());
        guarded(handler_);
        return true;
    }

    Handler handler_;
};

} // namespace

// The message is copied out while the exception still exists, and shown after the catch block has
// ended. Being `noexcept`, the function would end the process if `showError` itself threw.
bool guarded(const Handler& handler) noexcept
{
    QString failure;
    try {
        // Inside the `try`, so a failure here is shown like one of the handler's, and the handler
        // does not run.
        db::beginFreshView();
        handler();
        return true;
    } catch (const std::exception& error) {
        failure = messageOf(error);
    } catch (...) {
        failure = "Errore imprevisto";
    }
    showError(failure);
    return false;
}

void onClick(QAbstractButton* button, Handler handler)
{
    runOnceFor(button, &QAbstractButton::clicked, std::move(handler));
}

void onTrigger(QAction* action, Handler handler)
{
    runOnceFor(action, &QAction::triggered, std::move(handler));
}

void onEnter(QLineEdit* edit, Handler handler)
{
    edit->installEventFilter(new EnterFilter(edit, std::move(handler)));
}

void onKey(QWidget* window, const QKeySequence& key, Handler handler)
{
    // Through `onAction` and not `runOnceFor`, so a key's run is guarded but holds back no
    // presses.
    onAction(new QShortcut(key, window), &QShortcut::activated, window, std::move(handler));
}

void keepPainting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Busy::Busy(QWidget* widget) : window_(widget->window())
{
    window_->setCursor(Qt::WaitCursor);
    // On the application, since events go to the child controls and a filter on the window alone
    // would not see them.
    qApp->installEventFilter(this);
}

Busy::~Busy()
{
    if (window_)
        window_->unsetCursor();
}

bool Busy::eventFilter(QObject* target, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Shortcut:
        break;
    default:
        return false;
    }
    // A shortcut goes to its QShortcut or QAction, whose parent is a widget.
    const auto* widget =
        qobject_cast<QWidget*>(event->type() == QEvent::Shortcut ? target->parent() : target);
    // Events for other windows pass, and so do those whose target is no widget, such as a QWindow.
    if (!widget || widget->window() != window_)
        return false;
    // A close event must be marked as ignored for Qt to leave the window open. The others are
    // marked as accepted, so they do not travel on to a parent widget.
    event->setAccepted(event->type() != QEvent::Close);
    return true;
}

} // namespace torvi::ui

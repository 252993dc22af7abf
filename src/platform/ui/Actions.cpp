#include "platform/ui/Actions.h"

#include "platform/Error.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QShortcut>

namespace torvi::ui {
namespace {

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

bool guarded(const Handler& handler) noexcept
{
    QString failure;
    try {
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
    onAction(button, &QAbstractButton::clicked, button, std::move(handler));
}

void onTrigger(QAction* action, Handler handler)
{
    onAction(action, &QAction::triggered, action, std::move(handler));
}

void onEnter(QLineEdit* edit, Handler handler)
{
    edit->installEventFilter(new EnterFilter(edit, std::move(handler)));
}

void onKey(QWidget* window, const QKeySequence& key, Handler handler)
{
    onAction(new QShortcut(key, window), &QShortcut::activated, window, std::move(handler));
}

void keepPainting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Busy::Busy(QWidget* widget) : window_(widget->window())
{
    window_->setCursor(Qt::WaitCursor);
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
    if (!widget || widget->window() != window_)
        return false;
    event->setAccepted(event->type() != QEvent::Close);
    return true;
}

} // namespace torvi::ui

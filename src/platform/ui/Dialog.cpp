#include "platform/ui/Dialog.h"

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"

#include <QApplication>

namespace torvi::ui {
namespace {

/// Enter on a focused "No" or "Annulla" would otherwise go on to the default button, and confirm.
class FocusBeforeDefault : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(*static_cast<QKeyEvent*>(event)))
            return false;
        // Not before: the filter also gets the events of a button that is half destroyed.
        auto* focused = static_cast<QPushButton*>(target);
        if (std::ranges::none_of(focused->window()->findChildren<QPushButton*>(), &QPushButton::isDefault))
            return false;
        focused->click();
        return true;
    }
};

} // namespace

Dialog::Dialog(QWidget* parent, const QString& title) : QDialog(parent ? parent : boxOwner())
{
    setWindowTitle(title);
}

Answer Dialog::showModal()
{
    const int outcome = exec();
    return outcome == Rejected ? Answer::Cancel : static_cast<Answer>(outcome);
}

void Dialog::finish(Answer answer)
{
    bool allowed = false;
    guarded([&] { allowed = mayClose(answer); });
    if (allowed)
        done(static_cast<int>(answer));
}

QPushButton* Dialog::answerButton(const QString& name, const QString& text, Answer answer)
{
    const bool confirms = answer == Answer::Ok || answer == Answer::Yes;
    const auto dismissal =
        text.endsWith(u"Chiudi") ? QStyle::SP_DialogCloseButton : QStyle::SP_DialogCancelButton;
    QPushButton* widget = button(name, text, confirms ? QStyle::SP_DialogOkButton : dismissal);
    widget->setDefault(confirms);
    widget->installEventFilter(new FocusBeforeDefault(widget));
    connect(widget, &QPushButton::clicked, this, [this, answer] { finish(answer); });
    return widget;
}

} // namespace torvi::ui

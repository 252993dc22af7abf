#include "platform/ui/Dialog.h"

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"

#include <QApplication>

namespace torvi::ui {

Dialog::Dialog(QWidget* parent, const QString& title)
    : QDialog(parent ? parent : QApplication::activeWindow())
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
    QPushButton* widget =
        button(name, text, confirms ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton);
    widget->setDefault(confirms);
    connect(widget, &QPushButton::clicked, this, [this, answer] { finish(answer); });
    return widget;
}

} // namespace torvi::ui

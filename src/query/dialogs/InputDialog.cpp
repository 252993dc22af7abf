#include "query/dialogs/InputDialog.h"

#include "platform/ui/Actions.h"

namespace torvi::query {

void InputDialog::layOut(QLayout* content, const QString& okName, const QString& cancelName)
{
    setLayout(
        ui::column({ui::grow(content), ui::row({ui::stretch, answerButton(okName, "OK", ui::Answer::Ok),
                                                answerButton(cancelName, "Cancel", ui::Answer::Cancel)})}));
    setMinimumWidth(std::max(360, minimumSizeHint().width()));
}

QLabel* InputDialog::note(const QString& text)
{
    QLabel* label = ui::caption(text);
    label->setWordWrap(true);
    return label;
}

bool InputDialog::refuse(const QString& message)
{
    ui::showMessage(message);
    return false;
}

QString companyCaption(const QString& title, const QString& company)
{
    return title + " - Ditta: " + company;
}

} // namespace torvi::query

#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

namespace torvi::query {

/// The manner that the query tool's dialogs share.
class InputDialog : public ui::Dialog {
protected:
    using Dialog::Dialog;

    /// The content over the buttons "OK" and "Cancel".
    void layOut(QLayout* content, const QString& okName = "OKBtn", const QString& cancelName = "CancelBtn");
    static QLabel* note(const QString& text);
    /// Shows the message, for `mayClose` to return.
    static bool refuse(const QString& message);
};

/// "<title> - Ditta: <company>"
QString companyCaption(const QString& title, const QString& company);

} // namespace torvi::query

#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

namespace torvi {

/// Shows a long text.
class TMostraMemoForm : public ui::Dialog {
public:
    explicit TMostraMemoForm(QWidget* owner = nullptr);

    QPlainTextEdit* const Memo = ui::memo("Memo");
};

} // namespace torvi

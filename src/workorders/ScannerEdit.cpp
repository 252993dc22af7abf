/*
 * Wires the scan field and its side buttons so that the focus returns to the field after each
 * action. Enter on an empty field calls nothing and just takes the focus.
 */
#include "workorders/ScannerEdit.h"

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"

namespace torvi {

ScannerEdit::ScannerEdit(const std::function<void(const QString&)>& onCode)
{
    setObjectName("EditCodiceLavorazione");
    setToolTip("Inserire un barcode e premere invio per aggiungere la bolla alla lista");
    ui::setBold(this, 1.3);
    ui::onEnter(this, [this, onCode] {
        if (const QString code = text(); !code.isEmpty()) {
            // Emptied before onCode runs, so the field is ready however that ends; code is a copy
            // and keeps the text.
            clear();
            ui::guarded([&] { onCode(code); });
        }
        setFocus();
    });
}

QPushButton* ScannerEdit::sideButton(const QString& name, const QString& caption,
                                     const std::function<void()>& action)
{
    QPushButton* button = ui::button(name, caption);
    ui::onClick(button, [this, action] {
        ui::guarded(action);
        setFocus();
    });
    return button;
}

} // namespace torvi

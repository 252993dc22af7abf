/*
 * Declares the dialog that offers user numbers and gives back the chosen one.
 */
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

namespace torvi {

/// Asks whose look to copy.
class TAcqAspettoDaQZVGridForm : public ui::Dialog {
public:
    TAcqAspettoDaQZVGridForm(QWidget* owner, const QStringList& userNumbers);

    // Ask only after Ok: with nothing chosen, the empty text gives 0.
    int chosenUser() const { return ComboUtente->currentText().toInt(); }

private:
    bool mayClose(ui::Answer answer) override;

    QComboBox* ComboUtente = ui::named<QComboBox>("ComboUtente");
};

} // namespace torvi

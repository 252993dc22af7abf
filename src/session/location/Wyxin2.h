#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

namespace torvi {

/// Asks for two values. The caller sets the texts, and reads the edits afterwards.
class TWyxIn2Form : public ui::Dialog {
public:
    explicit TWyxIn2Form(QWidget* owner);

    QLabel* const Label1 = ui::label("Label1", "Inserisci data e numero:");
    QLineEdit* const Edit1 = ui::named<QLineEdit>("Edit1", "Edit1");
    QLineEdit* const Edit2 = ui::named<QLineEdit>("Edit2");
    ui::Answer Esito = ui::Answer::Cancel;

private:
    bool mayClose(ui::Answer answer) override;
};

} // namespace torvi

/*
 * Arranges the option fields above Ok and Cancel; the caller reads the choices from the public
 * members.
 */
#include "session/windows/QRaggruppamenti.h"

namespace torvi {

TQRaggruppamentiForm::TQRaggruppamentiForm(QWidget* owner) : Dialog(owner, "QRaggruppamentiForm")
{
    Label1->setWordWrap(true);
    // The operator sees this field but cannot type in it; only code fills it.
    EditCampoFuoco->setReadOnly(true);
    setLayout(ui::column({
        Label1,
        ui::form({{Button1, EditCampoFuoco}, {Button2, EditNomeConteggi}}),
        CheckBoxDeseleziona,
        ui::stretch,
        ui::row({ui::stretch, answerButton("ButtonOk", "Ok", ui::Answer::Ok),
                 answerButton("ButtonCancel", "Cancel", ui::Answer::Cancel)}),
    }));
    resize(600, 200);
    EditNomeConteggi->setFocus();
}

} // namespace torvi

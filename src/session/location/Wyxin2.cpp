/*
 * Lays out a prompt with two edits and records the answer that closes it.
 */
#include "session/location/Wyxin2.h"

namespace torvi {

TWyxIn2Form::TWyxIn2Form(QWidget* owner) : Dialog(owner, "Dialog")
{
    setLayout(ui::column({
        Label1,
        ui::row({ui::grow(Edit1, 2), ui::grow(Edit2)}),
        ui::stretch,
        ui::row({ui::stretch, answerButton("OKBtn", "OK", ui::Answer::Ok),
                 answerButton("CancelBtn", "Annulla", ui::Answer::Cancel)}),
    }));
    Edit1->setFocus();
}

bool TWyxIn2Form::mayClose(ui::Answer answer)
{
    // Every answer may close the window and the edits are not checked, so the caller must do that.
    Esito = answer;
    return true;
}

} // namespace torvi

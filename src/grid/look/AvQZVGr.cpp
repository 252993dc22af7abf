/*
 * Shows a red warning that the grid's look will be lost; the caller acts only on Ok.
 */
#include "grid/look/AvQZVGr.h"

namespace torvi {

TAvQZVGrForm::TAvQZVGrForm(QWidget* owner) : NoticeWindow(owner, "Avviso", Emblem::Notice)
{
    setText(
        "ATTENZIONE CON QUESTA OPERAZIONE SI PERDONO TUTTE LE PERSONALIZZAZIONI DELL'ASPETTO DELLA GRIGLIA.\r"
        "PREMERE CANCEL SE NON SI STA CAPENDO COSA SI STA FACENDO");
    LabelAvviso->setStyleSheet("color: red; font-weight: bold");
    setButtons(ui::panel({}, ui::row({ui::stretch, answerButton("BitBtn1", "OK", ui::Answer::Ok),
                                      answerButton("BitBtn2", "Cancel", ui::Answer::Cancel), ui::stretch})));
    // Resized before centring, so that the position is worked out from the final size.
    resize(435, 401);
    ui::centreOnScreen(this);
}

} // namespace torvi

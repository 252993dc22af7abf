/*
 * Lays out a memo that takes the spare room above a panel with one closing button.
 */
#include "session/windows/MostraMemo.h"

namespace torvi {

TMostraMemoForm::TMostraMemoForm(QWidget* owner) : Dialog(owner, "MostraMemoForm")
{
    QPushButton* close = answerButton("ButtonChiudi", "Chiudi", ui::Answer::Cancel);
    // Tab skips the button, so keyboard focus stays with the text.
    close->setFocusPolicy(Qt::ClickFocus);
    setLayout(ui::column({ui::grow(Memo), ui::panel("PanelBottom", ui::row({ui::stretch, close}))}));
    resize(800, 600);
}

} // namespace torvi

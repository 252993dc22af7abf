/*
 * Asks for the number of the user whose look is to be copied, and accepts Ok only once one is
 * chosen.
 */
#include "grid/look/AcqAspettoDaQZVGrid.h"

namespace torvi {

TAcqAspettoDaQZVGridForm::TAcqAspettoDaQZVGridForm(QWidget* owner, const QStringList& userNumbers)
    : Dialog(owner, "Informazione richiesta")
{
    setFont(owner->font());
    ComboUtente->addItems(userNumbers);
    // Nothing is preselected, so that a hasty Ok does not copy from the first user in the list.
    // `mayClose` takes -1 as no choice.
    ComboUtente->setCurrentIndex(-1);
    QLabel* question = ui::caption("Inserire id utente da cui acquisire aspetto griglia:");
    question->setAlignment(Qt::AlignCenter);
    setLayout(
        ui::column({question, ComboUtente,
                    ui::row({ui::stretch, answerButton("ButtonConferma", "Conferma", ui::Answer::Ok),
                             answerButton("ButtonAnnulla", "Annulla", ui::Answer::Cancel), ui::stretch})}));
    ComboUtente->setFocus();
}

bool TAcqAspettoDaQZVGridForm::mayClose(ui::Answer answer)
{
    if (answer != ui::Answer::Ok || ComboUtente->currentIndex() >= 0)
        return true;
    ui::warn("E' necessario inserire l'id utente");
    return false;
}

} // namespace torvi

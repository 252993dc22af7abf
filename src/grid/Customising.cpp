/*
 * Lets the user edit the stored look in a dialog, erase it, or take over another user's. The
 * dialog works on what the store holds, so the shown look is saved before it opens. Erasing or
 * copying takes effect at once, and Cancel does not bring the old look back.
 */
#include "grid/QZVGrid.h"

#include "grid/look/AcqAspettoDaQZVGrid.h"
#include "grid/look/AvQZVGr.h"
#include "grid/look/PQZVGrid.h"
#include "platform/ui/Actions.h"

#include <QScopedValueRollback>

namespace torvi {

void TQZVGrid::customise()
{
    SalvaAspettoGriglia();
    TPQZVGridForm dialog(this);
    dialog.CaricaGriglia(store().read());
    ui::onClick(dialog.ButtonAspettoBase, [&] { resetLook(dialog); });
    ui::onClick(dialog.ButtonAcqAspettoDa, [&] { copyLook(dialog); });
    if (dialog.showModal() == ui::Answer::Ok)
        store().write(dialog.editedLook());
    if (isShowing())
        CaricaAspettoGriglia();
}

void TQZVGrid::resetLook(TPQZVGridForm& dialog)
{
    if (TAvQZVGrForm(&dialog).showModal() == ui::Answer::Ok)
        replaceLook(dialog, [this] { store().erase(); });
}

void TQZVGrid::copyLook(TPQZVGridForm& dialog)
{
    const grid::LookStore shared(settingsConnection(), key());
    TAcqAspettoDaQZVGridForm chooser(&dialog, shared.otherUsers());
    if (chooser.showModal() == ui::Answer::Ok)
        replaceLook(dialog, [&] { shared.copyFrom(chooser.chosenUser()); });
}

void TQZVGrid::replaceLook(TPQZVGridForm& dialog, const std::function<void()>& changeStored)
{
    // If the reload closes the query, this flag keeps its `beforeClose` from storing the old look
    // over the new one.
    const QScopedValueRollback<bool> replacing(AggiornamentoAspettoInCorso, true);
    changeStored();
    source_->reload();
    CaricaAspettoGriglia();
    // With nothing stored for user or installation, this stores the look now shown, so that the
    // dialog has columns to load.
    SalvaAspettoGriglia();
    dialog.CaricaGriglia(store().read());
}

} // namespace torvi

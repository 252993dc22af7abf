/*
 * Lets the operator start the acquisition of drawings and read its outcome. The engine writes its
 * lines into the memo as it works, and the window adds the totals after it returns. The folders
 * are checked on opening, to enable the button, and again at each click, since they may have
 * changed meanwhile.
 */
#include "automation/acquisition/AcqFileArtOrd.h"

#include "automation/StartRoad.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"

#include <QScopeGuard>

namespace torvi {

// The engine reads its settings here, so changed settings take effect when the window is next
// opened.
TAcqFileArtOrdForm::TAcqFileArtOrdForm(TDataModuleTorviRobo& module)
    : FeatureWindow(module, "Acquisizione file articoli ordini"), engine_(module, summaryIn(MemoRiepilogo))
{
    setObjectName("AcqFileArtOrdForm");
    QPushButton* closeButton = ui::button("ButtonChiudi", "Chiudi", QStyle::SP_DialogCloseButton);
    ui::onClick(ButtonElabora, [this] { ButtonElaboraClick(); });
    ui::onClick(closeButton, [this] { close(); });
    setLayout(ui::column({ui::row({ui::label("LabelRiepilogo", "Riepilogo:"), ui::stretch, ButtonElabora}),
                          ui::grow(MemoRiepilogo), BarraProgresso, ui::row({ui::stretch, closeButton})}));
    resize(800, 500);
    BarraProgresso->hide();
    ButtonElabora->setEnabled(engine_.Verifica());
}

void TAcqFileArtOrdForm::ButtonElaboraClick()
{
    ButtonElabora->setEnabled(false);
    // Restores the button on each way out: refusal, cancellation, completion or exception.
    const auto enableAgain = qScopeGuard([this] { ButtonElabora->setEnabled(true); });
    // Cleared before the check, so that what the memo shows belongs to this attempt.
    MemoRiepilogo->clear();
    if (!engine_.Verifica())
        return ui::warn("Elaborazione non consentita");
    if (!ui::confirm("Avviare l'elaborazione?"))
        return;
    // The work has a function of its own so that the busy state and the bar are gone before the
    // message boxes appear.
    const auto totals = run();
    showTotals(totals);
    if (totals.anomalies == 0)
        ui::inform("Elaborazione completata");
    else
        ui::warn("Elaborazione completata con anomalie segnalate");
}

TAcqFileArtOrdElab::Totals TAcqFileArtOrdForm::run()
{
    // Declared before the bar's guard, so the bar is hidden first and the window freed last.
    const ui::Busy busy(this);
    BarraProgresso->show();
    const auto hideBar = qScopeGuard([this] { BarraProgresso->hide(); });
    return engine_.Esegui(BarraProgresso);
}

void TAcqFileArtOrdForm::showTotals(const TAcqFileArtOrdElab::Totals& totals)
{
    const Summary summary = summaryIn(MemoRiepilogo);
    // An empty line sets the totals apart from the engine's lines; with no such lines it is left
    // out.
    if (!MemoRiepilogo->document()->isEmpty())
        summary({});
    summary("> Totale articoli elaborati: " + text::grouped(totals.articles, 0));
    summary("> Totale file aggiunti: " + text::grouped(totals.added, 0));
    summary("> Totale file aggiornati: " + text::grouped(totals.updated, 0));
    if (totals.anomalies > 0)
        summary("> Totale anomalie segnalate: " + text::grouped(totals.anomalies, 0));
}

void ShowAcqFileArtOrdForm(int userNumber, int windowKey)
{
    openFeatureWindow<TAcqFileArtOrdForm>(userNumber, windowKey);
}

} // namespace torvi

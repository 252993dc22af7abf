/*
 * Supplies the steps that both conversion pages share: reading and clearing the scanned code,
 * asking before a run and announcing its outcome.
 */
#include "automation/conversion/ConversionFrame.h"

#include "automation/conversion/ScannedCode.h"
#include "platform/ui/Messages.h"

namespace torvi {

// The check box belongs to the window and is kept only as a pointer. It is read at each scan, so a
// change applies from the next code on.
ConversionFrame::ConversionFrame(const QString& name, TDataModuleTorviRobo& module,
                                 const QCheckBox* CheckControlloCodici)
    : module_(module), mendScanner_(CheckControlloCodici)
{
    setObjectName(name);
    ui::setBold(EditCodice, 1.3);
    // Tab passes over the summary, but a click can still focus it, for instance to copy text.
    MemoRiepilogo->setFocusPolicy(Qt::ClickFocus);
}

QLabel* ConversionFrame::codeLabel(const QString& name)
{
    return ui::label(name, "Inserire codice bolla con articolo da convertire:");
}

QLayout* ConversionFrame::summaryPane() const
{
    return ui::column({ui::label("LabelRiepilogo", "Riepilogo:"), ui::grow(MemoRiepilogo)});
}

QString ConversionFrame::takeCode()
{
    const QString code = EditCodice->text();
    // Cleared before the code is examined, because normalisedCode may throw and the field must be
    // empty for the next scan even then.
    EditCodice->clear();
    return normalisedCode(code, mendScanner_->isChecked());
}

bool ConversionFrame::confirmRun(bool hasWarnings)
{
    if (!hasWarnings)
        return ui::confirm("Avviare l'elaborazione?");
    return ui::confirm(
        "Attenzione: sono state rilevate delle segnalazioni.\rAvviare lo stesso l'elaborazione?",
        ui::Message::Kind::Warning);
}

void ConversionFrame::announce(LayOutcome outcome)
{
    if (outcome == LayOutcome::Failed)
        ui::showError("Elaborazione fallita");
    else
        (outcome == LayOutcome::Completed ? ui::inform : ui::warn)("Elaborazione completata");
}

} // namespace torvi

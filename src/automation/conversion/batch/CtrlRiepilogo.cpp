/*
 * Lays out the summary of a batch as text, with phases marked by an opening and a closing line and
 * the details indented between them. The phase's name is kept from `beginPhase` for `endPhase`, so
 * phases must not be nested.
 */
#include "automation/conversion/batch/CtrlRiepilogo.h"

namespace torvi {

void TCtrlRiepilogo::lines(int level, const QStringList& texts) const
{
    for (const QString& text : texts)
        line(level, text);
}

void TCtrlRiepilogo::workOrder(int level, const QString& barcode, const QStringList& texts) const
{
    if (texts.isEmpty())
        return;
    // At level 1 the heading gets 3 spaces and its lines, one level deeper, get 6.
    summary_(indentation(level) + "+ Bolla " + barcode);
    lines(level + 1, texts);
}

void TCtrlRiepilogo::beginPhase(const QString& name)
{
    phase_ = name.toUpper();
    summary_("> INIZIO " + phase_);
}

void TCtrlRiepilogo::analysisTotals(const TElabLayConteggi& counts) const
{
    total("Totale bolle in lista: ", counts.inList);
    total("Totale bolle analizzate: ", counts.analysed);
    // Warnings are mentioned only when there are some.
    if (counts.withWarning != 0)
        total("Totale bolle con segnalazione: ", counts.withWarning);
}

void TCtrlRiepilogo::runTotals(const TElabLayConteggi& counts) const
{
    total("Totale bolle elaborate: ", counts.handled);
    total("Totale bolle processate: ", counts.succeeded);
    if (counts.failed != 0)
        total("Totale bolle fallite: ", counts.failed);
}

} // namespace torvi

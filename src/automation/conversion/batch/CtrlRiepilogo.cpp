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
    summary_(indentation(level) + "+ Bolla " + barcode);
    lines(level + 1, texts);
}

void TCtrlRiepilogo::beginPhase(const QString& name)
{
    phase_ = name.toUpper();
    summary_("> INIZIO " + phase_);
}

} // namespace torvi

#pragma once

#include "automation/Summary.h"
#include "automation/conversion/batch/ElabLayConteggi.h"

namespace torvi {

/// Writes a batch's summary: phases, and within them a block for each work order. A level is an indentation.
class TCtrlRiepilogo {
public:
    explicit TCtrlRiepilogo(Summary summary) : summary_(std::move(summary)) {}

    void line(int level, const QString& text) const { summary_(indentation(level) + "- " + text); }
    void lines(int level, const QStringList& texts) const;
    /// Nothing when there are no lines.
    void workOrder(int level, const QString& barcode, const QStringList& texts) const;
    /// What the analysis, or the check of the list, met.
    void analysisTotals(const TElabLayConteggi& counts) const;
    /// What became of the work orders sent.
    void runTotals(const TElabLayConteggi& counts) const;

    void beginPhase(const QString& name);
    void endPhase() const { summary_("> FINE " + phase_); }

private:
    void total(const QString& label, int count) const { line(1, label + QString::number(count)); }
    static QString indentation(int level) { return QString(3 * level, u' '); }

    Summary summary_;
    QString phase_;
};

} // namespace torvi

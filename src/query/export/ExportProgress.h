#pragma once

#include "query/engine/AnswerSet.h"
#include "session/windows/Progress.h"

namespace torvi::query {

/// How many records the answer has, without holding them.
int countRecords(AnswerSet& answer);

/// The progress window of an export, shown while this exists.
class ExportProgress {
public:
    ExportProgress(QWidget* owner, int records);

    /// One more record is done. Cheap enough to call for each of millions.
    void step();

private:
    TAvanzamentoForm window_;
    qint64 records_;
    qint64 done_ = 0;
    int percent_ = 0;
};

} // namespace torvi::query

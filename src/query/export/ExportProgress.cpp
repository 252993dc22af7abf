/*
 * Counts the records of an answer and shows how far an export has come through them.
 */
#include "query/export/ExportProgress.h"

#include "platform/ui/Actions.h"
#include "session/helpers/Database.h"

namespace torvi::query {

int countRecords(AnswerSet& answer)
{
    try {
        return ContaRecordSQL(answer.statement(), answer.transaction());
    } catch (const db::DatabaseError&) {
        // The server cannot wrap a statement whose columns have no name, or the same one twice.
        int count = 0;
        for (const auto rows = answer.reread(); !rows->eof(); rows->next())
            ++count;
        return count;
    }
}

// At least one record is assumed, so that step() does not divide by zero.
ExportProgress::ExportProgress(QWidget* owner, int records) : window_(owner), records_(std::max(records, 1))
{
    window_.setAttribute(Qt::WA_ShowWithoutActivating);
    window_.show();
    ui::keepPainting();
}

void ExportProgress::step()
{
    // Rounded to the nearest whole: with 3 records the steps give 33, 67 and 100. The 64-bit
    // counters keep the multiplication by 100 from overflowing.
    const int percent = static_cast<int>((++done_ * 100 + records_ / 2) / records_);
    // Repaints just when the whole percentage changes; of 1000000 records, the first 4999 cause
    // none.
    if (std::exchange(percent_, percent) == percent)
        return;
    window_.BarraProgresso->setValue(percent);
    ui::keepPainting();
}

} // namespace torvi::query

#pragma once

#include "platform/firebird/Transaction.h"

class QProgressBar;

namespace torvi {

/// Completes each cost-centre row that has not been consolidated yet with the seconds and pairs that the scan
/// stations recorded for its article folder on its day, and with the times and costs per pair that follow.
/// A row without pairs gets none of those. Rows are committed whole, a hundred at a time; a failure stops the
/// run at its row, and keeps the rows before it.
void consolidateCostCentres(db::Transaction& transaction, double hourlyCost,
                            QProgressBar* progress = nullptr);

} // namespace torvi

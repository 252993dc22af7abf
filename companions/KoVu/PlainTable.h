#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/report/Document.h"

namespace torvi::kovu {

/// Every field and row of the dataset, which stays on its current row.
report::Document plainTable(db::Dataset& rows, const QString& title);

} // namespace torvi::kovu

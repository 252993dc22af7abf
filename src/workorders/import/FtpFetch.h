#pragma once

#include "session/transfer/WyxWeb.h"
#include "workorders/import/ImportSettings.h"

namespace torvi {

/// Deletes the server's old dated folders, then downloads into the work folder every file of the others that
/// is not in the acquired folder yet. False, with a line in the log, when it cannot connect.
bool fetchWorkOrderFiles(const ImportSettings& settings, const TWyxWebForm::Log& log);

} // namespace torvi

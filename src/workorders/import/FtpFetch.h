#pragma once

#include "session/transfer/WyxWeb.h"
#include "workorders/import/ImportSettings.h"

namespace torvi {

/// Deletes the server's old dated folders, then downloads into the work folder every file of the others that
/// the acquired folder does not have as the server has it now: a file that has grown since it was imported
/// comes again. A file that the server may still be receiving stays there for a later run, with a line in the
/// log. Returns how many stayed; nothing, with a line in the log, when it cannot connect.
std::optional<int> fetchWorkOrderFiles(const ImportSettings& settings, const TWyxWebForm::Log& log);

} // namespace torvi

#pragma once

namespace torvi {

/// How the work orders of a batch went in one phase; the summary ends the phase with them.
struct TElabLayConteggi {
    int inList = 0;
    int analysed = 0;
    int withWarning = 0; ///< Processed before.
    int handled = 0;     ///< Whose layouts were looked for.
    int succeeded = 0;
    int failed = 0;
};

} // namespace torvi

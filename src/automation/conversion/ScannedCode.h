#pragma once

#include <QString>

namespace torvi {

/// The work-order code that the operator meant. With `mendScanner`, the slips that `scannerHelp` lists are
/// put right. Throws when the code cannot be used.
QString normalisedCode(QString code, bool mendScanner);

QString scannerHelp();

} // namespace torvi

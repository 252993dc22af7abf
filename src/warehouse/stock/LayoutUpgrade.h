#pragma once

#include "platform/firebird/Transaction.h"

namespace torvi::warehouse {

/// Gives a database that predates warehouse openings the present PROGMAG, if the operator agrees, and an
/// APERTUREMAG. True when it has both. Each step is committed, and a failing one is shown.
///
/// The old rows are parked in TMPPROGMAG, where they stay. An upgrade that was interrupted resumes from
/// there. The new table refuses a second row for an article, unless the old one had such rows already:
/// every row is kept.
bool upgradeStockLayout(db::Transaction& transaction);

} // namespace torvi::warehouse

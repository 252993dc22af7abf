#pragma once

#include "documents/values/Ancestry.h"
#include "documents/values/Valuation.h"

/// The first step of a serial's value: what its raw materials cost on their purchase invoices.
/// Every failure throws, and nothing is shown.
namespace torvi::documents {

struct TValoreSeriale {
    QString serial;
    QString article;
    double value = 0;
    ValuedMovement movement; ///< The one that loaded it.
};

/// Gives each root that a purchase-invoice row created that row's amount by unit, where the serial or its
/// movement has another; a row without a quantity or an amount is passed over. True when one was rewritten.
/// A movement that belongs to another row stops everything before the first write.
bool revalueRoots(SessionCell session, TDataModuleMagF& warehouse, const TCollSeriali& links);

/// Commits the value of the serial and of its movement. If there is one, it then recalculates the article on
/// the session's transaction, which it commits; the value stays even if that fails.
void writePurchaseValue(SessionCell session, TDataModuleMagF& warehouse, const TValoreSeriale& root);

} // namespace torvi::documents

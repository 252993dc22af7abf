#pragma once

#include "session/TabX.h"
#include "warehouse/prices/PriceList.h"

/// Keeps a dated price list in step with the article master, on the session's transaction.
namespace torvi::warehouse {

enum class PriceKind {
    Sale,
    Public, ///< The supplier's list price.
};

/// What a second change of price in one day does, since the list has one row for each day.
enum class SameDay {
    ChangeList,
    RestoreArticle, ///< The article master takes the list's price back.
    Ask,            ///< The operator chooses between those two.
    ChangeArticle,  ///< The article master takes the new price, and the list keeps its own.
    Ignore,
};

/// Closes the row in force at yesterday, and opens one from today until the next row starts. Success commits;
/// a failure is shown, and what was written before it is left to the caller.
bool recordPrice(TTabXForm& session, PriceKind kind, const ListedArticle& listed, double price,
                 SameDay sameDay);

/// The list holds: when it has a price for today, and the given one differs, the article master's price of
/// that kind takes the list's, if there is a kind. Otherwise the given price, if above 0, is listed from
/// today. No message is shown.
bool reconcilePrice(TTabXForm& session, std::optional<PriceKind> kind, const ListedArticle& listed,
                    double price, bool commit);

} // namespace torvi::warehouse

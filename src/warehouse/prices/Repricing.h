#pragma once

#include "session/TabX.h"
#include "warehouse/ArticleKey.h"

/// Keeps an article's prices in the article master consistent when one of them changes.
///
/// An article without extension is read from the row that has none, and written to every extension of its
/// code. Nothing is rounded, and the session's transaction is not committed. A write that fails saves
/// "Errore.sql" and gives false.
namespace torvi::warehouse {

/// Sets the sale price and the markup that it makes on the cost. An article without a cost takes the price as
/// one.
bool setSalePrice(TTabXForm& session, const ArticleKey& article, double price);

/// Sets the supplier's list price, and from it the net price and the cost. The sale price then follows from
/// the discounts of the band "IDFasciaScoBase", when it has any, and otherwise from the article's markup.
bool setSupplierListPrice(TTabXForm& session, const ArticleKey& article, double listPrice);

} // namespace torvi::warehouse

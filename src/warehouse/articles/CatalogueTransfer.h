#pragma once

#include "session/TabX.h"
#include "warehouse/ArticleKey.h"

/// Makes articles from the suppliers' catalogue: the table LISTINO behind the session's second connection,
/// which the caller opens.
///
/// Success commits the session's transaction. An insert that fails saves "Errore.sql" and rolls it back, with
/// whatever else was pending; a read that fails throws.
namespace torvi::warehouse {

struct Transfer {
    bool succeeded = false;
    /// Empty when it is the price history that failed: the article then exists, and the failure has been
    /// shown.
    QString error;
    int articleId = 0; ///< Of the last article made; 0 for none.
    QString extension; ///< That article's.
};

/// One catalogue row, under the given code. Without an extension, the supplier's brand is taken as one. Its
/// prices start the histories in the lists "IDListStoPrVen" and, with "AbilitaScoBasePrVendita",
/// "IDListStoPrPubl".
Transfer transferCatalogueRow(TTabXForm& session, int rowId, ArticleKey article, const QString& articleType);

/// All or none of the rows of a range, both ends included, under their own codes. No history is written.
Transfer transferCatalogueRows(TTabXForm& session, int firstId, int lastId, const QString& articleType);

} // namespace torvi::warehouse

#pragma once

#include "automation/lookup/ArticleReference.h"
#include "platform/firebird/Connection.h"

namespace torvi {

/// A work order: a customer order that a barcode names.
struct TBolla {
    /// Looks for the code in TIPORICHIESTA, then in SERDOC, among all that is committed. Only a database
    /// failure throws.
    static TBolla Carica(db::Connection& database, const QString& Codice);

    /// There is such an order, and it has an article.
    bool found() const { return Messaggio.isEmpty(); }

    int id = 0;
    QString barcode; ///< As it was asked for.
    QString number;
    ArticleReference reference;
    QString description;
    QString Messaggio; ///< Why it was not found.
};

} // namespace torvi

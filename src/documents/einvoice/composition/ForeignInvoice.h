#pragma once

#include "platform/firebird/Transaction.h"

namespace torvi::fte {

struct ForeignInvoice {
    bool wasRecognised() const { return Errore.isEmpty(); }

    QDate Data;
    QString Numero;
    QString Errore;
};

/// The foreign invoice that an integration names in its first row like "FT.NR. 123/A DEL 05/03/2024".
ForeignInvoice RiconosciDatiFTEsteraColl(db::Transaction& transaction, int invoiceId);

} // namespace torvi::fte

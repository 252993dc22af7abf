#pragma once

#include "session/TabX.h"

/// The payment schedules of the company database. Everything here reads committed data.
namespace torvi::instalments {

/// The line of the instalments that belong to none. They count for a document of any line.
inline const QString noLine = "NO LINEA";

/// How instalments name their document.
struct DocumentKey {
    QDate date;
    QString number;
    QString line;
};

// Whether the document has instalments: an invoice, a purchase invoice, a customer order, a supplier order.
bool VerificaEsistenzaScadCli(TTabXForm& session, const DocumentKey& document);
bool VerificaEsistenzaScadFor(TTabXForm& session, const DocumentKey& document, const QString& supplier);
bool VerificaEsistenzaScadOrdCli(TTabXForm& session, const DocumentKey& document);
bool VerificaEsistenzaScadOrdFor(TTabXForm& session, const DocumentKey& document, const QString& supplier);

/// Whether the invoice's instalments add up to what is to be paid. The setting FTE_ValidaTotScad turns the
/// check off (1) or makes it refuse an invoice without instalments too (2).
bool ValidaTotScadenzeFTE(TTabXForm& session, int invoiceId);

} // namespace torvi::instalments

#pragma once

#include "documents/DocumentKind.h"
#include "session/TabX.h"

/// A document's totals, from its rows. Invoices and receipts leave out the rows that have no VAT code.
///
/// Those that write read on the same transaction. With `commit` they commit it, or roll it back when the
/// write fails; without, both are the caller's business. False means that the operator has been told, and
/// that the header keeps its previous totals. A read that fails throws.
namespace torvi::documents {

/// Fills the five VAT slots, largest amount first, and the totals; a sixth VAT code is refused. The charges
/// are taxed with the first slot or, when "CriterioCodIVASpese" is on, at the highest rate.
bool writeInvoiceTotals(SessionCell session, db::Transaction& transaction, int id, bool commit);
/// As for an invoice, but the highest rate comes first, and the charges are taxed with the last slot.
bool writePurchaseInvoiceTotals(db::Transaction& transaction, int id, bool commit);

/// VAT is added to each code's total or, when "MetodoTotaliIvatiCorrisp" is on, to each unit price, which is
/// rounded to the decimals as a price tag is.
bool writeReceiptTotals(SessionCell session, db::Transaction& transaction, int id, bool commit,
                        int priceDecimals);

/// Of a customer's or a supplier's order, with VAT; its charges are taxed at its highest rate.
double orderAmountToPay(db::Transaction& transaction, DocumentKind kind, int id);

} // namespace torvi::documents

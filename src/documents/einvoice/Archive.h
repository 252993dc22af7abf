#pragma once

#include "session/TabX.h"

/// Where the invoice files are kept: a folder for each year and, within it, for each month.
namespace torvi {

/// "IT01234567890_00007QZV.xml"
QString NomeFileFTE(const QString& IdCodice, int Progressivo);

namespace fte {

/// Beside a month's folder, with their trailing separators: work in progress, and what has been sent.
QString workFolderOf(const QString& monthFolder);
QString sentFolderOf(const QString& monthFolder);

/// The month's folder, without a trailing separator. It is made when it is missing, and so are the two beside
/// it for a user who may send; one that cannot be made shows only when a file is written there.
QString ComponiPercorsoFTE(TTabXForm& session, const QString& base, QDate date);

// The file of an invoice, or an error that says why there is none.
QString issuedFile(TTabXForm& session, int invoiceId);
QString receivedFile(TTabXForm& session, int purchaseInvoiceId);

} // namespace fte
} // namespace torvi

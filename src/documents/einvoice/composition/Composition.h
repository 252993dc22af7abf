#pragma once

#include "documents/einvoice/model/FTElettroniche.h"
#include "session/TabX.h"

namespace torvi::fte {

/// The electronic form of a sales invoice, read from committed data in one view; the settings and the wording
/// of the letter of intent are as the session sees them. With a print session, the rows are that session's
/// instead of the invoice's own. An invoice that does not exist, or whose customer does not, gives a TD01
/// without header, seller and buyer.
TFTE_Documento ComponiFatturaElettronica(TTabXForm& session, int invoiceId, const QString& printSession = {});

} // namespace torvi::fte

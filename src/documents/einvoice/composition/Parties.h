#pragma once

#include "documents/einvoice/model/FTElettroniche.h"
#include "session/TabX.h"

/// Who sells and who buys. Internal to this folder.
namespace torvi::fte {

/// From the columns of CLIENTI.
TFTE_Cessionario buyerOf(TTabXForm& session, const db::Record& customer);
TFTE_Cedente companyAsSeller(TTabXForm& session);
/// The seller of an integration or of a self-invoice. One who does not exist has no data.
TFTE_Cedente supplierAsSeller(TTabXForm& session, db::Transaction& transaction, const QString& supplier);

} // namespace torvi::fte

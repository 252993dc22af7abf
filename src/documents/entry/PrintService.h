#pragma once

#include "session/TabX.h"
#include "session/programs/CorvanWayPrintConf.h"

/// The user's settings of the remote print service. They are only kept here: nothing calls the service.
namespace torvi::documents {

TCorvanWayPrintConf loadPrintService(SessionCell session);
/// False when a value could not be written.
bool savePrintService(SessionCell session, const TCorvanWayPrintConf& service);

} // namespace torvi::documents

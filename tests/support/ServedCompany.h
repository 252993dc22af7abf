#pragma once

#include "platform/firebird/Connection.h"
#include "session/TabX.h"
#include "support/FirebirdServer.h"
#include "support/Installation.h"
#include "support/Operator.h"

namespace torvi::test {

/// Has the installation reach both its databases through the server, as the folders' dati.ini say, and
/// returns how another workstation reaches the company.
db::ConnectionSettings serveCompany(const Installation& installation, const FirebirdServer& server);

/// Sessions of user 1, each on connections of its own, as on that many workstations. One that cannot open
/// throws with what the operator was shown.
std::vector<std::unique_ptr<TTabXForm>> openSessions(int count, Operator& user);

} // namespace torvi::test

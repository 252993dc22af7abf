#pragma once

#include "platform/firebird/Connection.h"
#include "support/FirebirdServer.h"
#include "support/Installation.h"

namespace torvi::test {

/// Has the installation reach both its databases through the server, as the folders' dati.ini say, and
/// returns how another workstation reaches the company.
db::ConnectionSettings serveCompany(const Installation& installation, const FirebirdServer& server);

} // namespace torvi::test

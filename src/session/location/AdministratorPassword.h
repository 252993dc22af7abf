#pragma once

#include <QString>

/// The password of SYSDBA on the Firebird server: a setting of the installation, kept protected in
/// user/torvirobo.ini. The embedded engine needs none.
namespace torvi {

QString administratorPassword();
void setAdministratorPassword(const QString& password);

} // namespace torvi

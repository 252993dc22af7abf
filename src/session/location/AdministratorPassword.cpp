/*
 * Reads and writes the server password in its protected form. The settings are opened anew on each
 * call, so a changed password is picked up at the next read.
 */
#include "session/location/AdministratorPassword.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/secrets/Secrets.h"

namespace torvi {
namespace {

files::IniFile installationSettings()
{
    return files::IniFile(files::hostFolder() + "user/torvirobo.ini");
}

} // namespace

QString administratorPassword()
{
    return secrets::reveal(installationSettings().value("FIREBIRD", "Password"));
}

void setAdministratorPassword(const QString& password)
{
    // The key has to exist before protect uses it.
    secrets::ensureKey();
    installationSettings().setValue("FIREBIRD", "Password", secrets::protect(password));
}

} // namespace torvi

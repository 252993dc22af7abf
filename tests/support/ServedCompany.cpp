/*
 * Points an installation's two dati.ini files at a Firebird server, and opens several sessions of
 * one user at once.
 */
#include "support/ServedCompany.h"

#include "session/OpenSession.h"
#include "session/location/AdministratorPassword.h"

namespace torvi::test {

db::ConnectionSettings serveCompany(const Installation& installation, const FirebirdServer& server)
{
    setAdministratorPassword(server.password());
    const QString named = "[CONFIG]\r\nNome Server=" + server.name() + "\r\n";
    // The company goes by the alias ditta, the same one that the returned settings use, while the
    // users' database is given by its folder.
    installation.write("dati/dati.ini", QString(named + "Alias=ditta").toUtf8());
    installation.write("user/dati.ini",
                       QString(named + "PercorsoDatabase=" + installation.path("user")).toUtf8());
    return {.database = server.name() + ":ditta", .password = server.password()};
}

std::vector<std::unique_ptr<TTabXForm>> openSessions(int count, Operator& user)
{
    std::vector<std::unique_ptr<TTabXForm>> sessions;
    for (int each = 0; each < count; ++each) {
        // An empty result is a failed session; those opened before it are destroyed with the
        // vector as the exception leaves.
        if (!sessions.emplace_back(openSession(1)))
            throw Error("No session: " + user.read().join("; "));
    }
    return sessions;
}

} // namespace torvi::test

/*
 * Opens a database from a folder and a file name, creating it when it cannot be opened.
 * ApriDatabase goes through openByConfiguration, which tries the alias, the configured share, the
 * folder itself and finally a named server. Each attempt ends in openOrCreate, so the first route
 * that permits creation may create the file. InUse is thrown to leave the whole chain at once, and
 * the two public opening functions turn it into false.
 */
#include "session/location/DatabaseLocation.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/location/AdministratorPassword.h"
#include "session/location/Wyxin2.h"

namespace torvi {
namespace {

constexpr char section[] = "CONFIG";
constexpr int newDatabasePageSize = 4096;

files::IniFile configurationIn(const QString& folder)
{
    return files::IniFile(files::join(folder, "dati.ini"));
}

// With server SRV and drive letter D, C:\dati\a.fdb becomes SRV:D:\dati\a.fdb. The letter is
// replaced only when the path has a colon in second place; without a server name the path stays
// local.
QString connectionString(QString path, const DatabaseServer& server)
{
    if (server.name.isEmpty())
        return path;
    if (!server.driveLetter.isEmpty() && path.indexOf(u':') == 1)
        path[0] = server.driveLetter.front();
    return server.name + u':' + path;
}

/// Another engine on this machine has the database open: it is there, so nothing is to be created, and no
/// server is to be asked for.
struct InUse {
    QString database;
};

bool openOrCreate(db::Connection& connection, const QString& path, const DatabaseServer& server,
                  const Login& login)
{
    // User and password are filled in separately, and the administrator password is read just when
    // the login brings none.
    const db::ConnectionSettings settings{.database = connectionString(path, server),
                                          .user = login.user.isEmpty() ? "SYSDBA" : login.user,
                                          .password = login.password.isEmpty() ? administratorPassword()
                                                                               : login.password};
    try {
        connection.open(settings);
        return true;
    } catch (const db::DatabaseError& error) {
        // Creating must not be tried on a database that is in use, nor any later route. Other
        // database errors go on to create, whose own failure gives false.
        if (error.isInUse())
            throw InUse{settings.database};
    }
    try {
        connection.create(settings, newDatabasePageSize);
    } catch (const db::DatabaseError&) {
        return false;
    }
    ui::showMessage("Effettuata creazione data base");
    return true;
}

bool openByConfiguration(db::Connection& connection, const QString& folder, const QString& fileName,
                         const Login& login, QWidget* owner)
{
    const QString file = fileName.isEmpty() ? "archivio.fdb" : fileName;
    const files::IniFile configuration = configurationIn(folder);
    const QString serverName = configuration.value(section, "Nome Server");
    // Without a server the path is used as it stands, which is why the alias route puts the server
    // name in front itself.
    const auto attempt = [&](const QString& path, const DatabaseServer& server = {}) {
        return openOrCreate(connection, path, server, login);
    };

    const QString alias = configuration.value(section, "Alias");
    // A failed alias lets the later routes run, whereas a configured share settles the outcome,
    // good or bad. Server SRV and share dati give \\SRV\dati\archivio.fdb.
    if (!serverName.isEmpty() && !alias.isEmpty() && attempt(serverName + u':' + alias))
        return true;
    if (const QString share = configuration.value(section, "PercorsoDatabase"); !share.isEmpty())
        return attempt("\\\\" + serverName + u'\\' + files::withoutSeparator(share) + u'\\' + file);

    std::optional<SharePath> place = SharePath{folder};
    if (folder.contains(u"\\\\"))
        place = PercorsoServerDaCondivisione(folder, configuration.value(section, "Percorso Nel Server"));
    // The operator has already been warned by PercorsoServerDaCondivisione, so no second message
    // follows.
    if (!place)
        return false;
    // The file name is simply appended, so the folder, or the configured path that replaces it,
    // must end with its separator.
    if (attempt(place->path + file))
        return true;
    // The path of a named share already holds the server and the place from dati.ini, so no server
    // is asked for.
    if (place->isNamedShare) {
        ui::showMessage(
            "Errore: nonostante le configurazioni, il particolare percorso di rete sta rendendo impossibile l'attivazione del database");
        return false;
    }

    // The prompt appears only when dati.ini has no server name; otherwise the stored one is used.
    // Cancelling gives an empty name and leads to the message below.
    if (const DatabaseServer server = ChiediServerDatabase(folder, owner); !server.name.isEmpty())
        return attempt(place->path + file, server);
    ui::showMessage("Apertura / creazione del database non riuscita!");
    return false;
}

} // namespace

bool ApriDatabase(db::Connection& connection, const QString& folder, const QString& fileName,
                  const Login& login, QWidget* owner)
{
    try {
        return openByConfiguration(connection, folder, fileName, login, owner);
    } catch (const InUse& inUse) {
        ui::showError(text::format(
            "Il database %s è già aperto da un altro programma su questo computer.\r\nChiudere l'altro programma e riprovare.",
            inUse.database));
        return false;
    }
}

bool ApriOCreaDatabase(db::Connection& connection, const QString& path, const DatabaseServer& server,
                       const Login& login)
{
    try {
        return openOrCreate(connection, path, server, login);
    } catch (const InUse&) {
        // Unlike ApriDatabase, this shows no message for a database in use, so the caller cannot
        // tell it from another failure.
        return false;
    }
}

DatabaseServer ChiediServerDatabase(const QString& folder, QWidget* owner)
{
    files::IniFile configuration = configurationIn(folder);
    // A stored name is enough to skip the prompt, even when no drive letter is stored with it.
    if (const QString name = configuration.value(section, "Nome Server"); !name.isEmpty())
        return {name, configuration.value(section, "Lettera Disco Server")};

    ui::showMessage("Non trovato dati.ini");
    TWyxIn2Form prompt(owner);
    prompt.setWindowTitle("Non trovato dati.ini");
    prompt.Label1->setText(ui::displayed(
        "Inserire il nome del computer e la lettera della sua\r\nunità disco dove risulta ospitato (o sarà ospitato) il database"));
    prompt.Edit1->clear();
    if (prompt.showModal() != ui::Answer::Ok)
        return {};

    const DatabaseServer server{prompt.Edit1->text().trimmed(), prompt.Edit2->text().trimmed()};
    try {
        configuration.setValue(section, "Nome Server", server.name);
        // An empty letter is not written, so one already in the file stays.
        if (!server.driveLetter.isEmpty())
            configuration.setValue(section, "Lettera Disco Server", server.driveLetter);
    } catch (const Error& error) {
        ui::warn(messageOf(error)); // the answer still serves this time
    }
    return server;
}

std::optional<SharePath> PercorsoServerDaCondivisione(const QString& folder, const QString& pathOnServer)
{
    const QString place = folder.mid(2);
    const QString server = place.section(u'\\', 0, 0);
    const QString share = place.section(u'\\', 1, 1);
    if (share.size() == 1)
        return SharePath{server + u':' + share + u':' + place.mid(server.size() + 2)};
    if (!pathOnServer.isEmpty())
        return SharePath{server + u':' + pathOnServer, true};
    ui::warn(
        "Attenzione: il disco con gli archivi è stato condiviso in rete con un nome - " + share +
        " - e non con la lettera che lo identifica. Si consiglia di correggere la condivisione oppure "
        "di correggere manualmente la sezione Percorso Nel Server nel file Dati.ini accanto al database");
    return std::nullopt;
}

} // namespace torvi

/*
 * Creates Firebird databases from SQL scripts and lays out an installation under the host's
 * folder. `installDatabases` copies the two templates and loads the users; `installSampleCompany`
 * then opens the company database copied there, so it must run second. Both load data first and
 * afterwards make the folders that the loaded settings name.
 */
#include "setup/Setup.h"

#include "platform/files/Files.h"
#include "platform/firebird/Sql.h"
#include "platform/firebird/Transaction.h"
#include "platform/secrets/Secrets.h"
#include "platform/text/Format.h"

#include <QDirIterator>

namespace torvi::setup {
namespace {

constexpr int pageSize = 8192;

// Each file is committed on its own, so the files before a failing one stay applied.
void runScript(db::Transaction& transaction, const QString& path)
{
    // The folder lands inside SQL string literals, so its quotes are doubled: /srv/l'host becomes
    // /srv/l''host.
    const QString host = files::withoutSeparator(files::hostFolder()).replace(u'\'', "''");
    try {
        // The folder is put in after the split, so no character of its name can affect where
        // statements end. The loop takes a copy because `replace` edits in place.
        for (QString statement : db::splitScript(QString::fromUtf8(files::read(path))))
            transaction.execute(statement.replace("@HOST@", host));
        transaction.commit();
    } catch (const db::DatabaseError& error) {
        throw Error(text::format("%s: %s\n%s", path, messageOf(error), error.sql()));
    }
}

void copyFile(const QString& source, const QString& target)
{
    // `QFile::copy` makes no folders and refuses an existing target, so the folder comes first and
    // a file already there ends in the error below.
    files::makeFolders(files::folderOf(target));
    if (!QFile::copy(source, target))
        throw Error(text::format("Impossibile copiare \"%s\" in \"%s\"", source, target));
}

/// A value that ends with a separator names a folder.
void makeNamedFolders(db::Connection& database, const QString& select)
{
    for (const QString& value : db::Transaction(database).texts(select)) {
        // With the host in /srv/h/, the value /srv/h/in/ is made, while /srv/h/in.txt and /mnt/in/
        // are passed over.
        if (value.startsWith(files::hostFolder()) && value.endsWith(u'/'))
            files::makeFolders(value);
    }
}

} // namespace

QString userDatabasePath()
{
    return files::hostFolder() + "user/user.fdb";
}

QString companyDatabasePath()
{
    return files::hostFolder() + "dati/archivio.fdb";
}

void runScripts(db::Connection& database, const QString& folder)
{
    // One transaction serves the files of this folder; the recursive call opens another for each
    // subfolder.
    db::Transaction transaction(database);
    for (const QString& name : TDirectory::GetFiles(folder, "*.sql"))
        runScript(transaction, files::join(folder, name));
    for (const QString& name : TDirectory::GetDirectories(folder))
        runScripts(database, files::join(folder, name));
}

void createDatabase(const QString& path, const QString& schemaFolder)
{
    db::Connection database;
    database.create({path}, pageSize);
    runScripts(database, schemaFolder);
}

bool installDatabases(const QString& templatesFolder, const QString& sampleFolder)
{
    // One existing database is enough to refuse, and the test precedes the key and the copies, so
    // a refusal leaves the folder as it was.
    if (TFile::Exists(userDatabasePath()) || TFile::Exists(companyDatabasePath()))
        return false;
    secrets::ensureKey();
    copyFile(files::join(templatesFolder, "company.fdb"), companyDatabasePath());
    copyFile(files::join(templatesFolder, "user.fdb"), userDatabasePath());
    db::Connection users({userDatabasePath()});
    runScripts(users, files::join(sampleFolder, "user"));
    makeNamedFolders(users, "select VALORE from TABVANTILE");
    return true;
}

void installSampleCompany(const QString& sampleFolder)
{
    db::Connection company({companyDatabasePath()});
    runScripts(company, files::join(sampleFolder, "company"));
    makeNamedFolders(company, "select TESTO from TABX");

    const QDir source(files::join(sampleFolder, "files"));
    for (QDirIterator found(source.path(), QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        const QString file = found.next();
        // The path below "files" is repeated below the host's folder: files/dati/a.txt goes to
        // dati/a.txt. A file already there is kept.
        if (const QString target = files::hostFolder() + source.relativeFilePath(file);
            !TFile::Exists(target))
            copyFile(file, target);
    }
}

} // namespace torvi::setup

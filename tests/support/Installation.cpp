/*
 * Builds a complete installation in a temporary folder and makes it the process's host folder and
 * current folder until the object is destroyed. Databases come from templates beside the build,
 * resources and sample data from the source tree. Both folders are settings of the whole process,
 * so two installations cannot serve side by side.
 */
#include "support/Installation.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "setup/Setup.h"

#include <QCoreApplication>

namespace torvi::test {
namespace {

QString templatesFolder()
{
    return QCoreApplication::applicationDirPath() + "/../databases/";
}

} // namespace

Installation::Installation(Company company) : previousFolder_(QDir::currentPath())
{
    // Comes first, so that the setup calls below, which are given no target folder, already find
    // this one as the host folder.
    files::setHostFolder(root_.path());
    QDir::setCurrent(root_.path());
    for (const QFileInfo& built : QDir(QCoreApplication::applicationDirPath()).entryInfoList(QDir::Files)) {
        // Built files are linked under their own names, without the test programs; Host copies the
        // one it needs.
        if (!built.fileName().startsWith(u"test-"))
            QFile::link(built.filePath(), path(built.fileName()));
    }
    if (!TDirectory::Copy(source("resources"), path()))
        throw Error("The resources could not be copied");
    // The sample company goes into databases that must exist by then.
    setup::installDatabases(templatesFolder(), source("sample"));
    if (company == Company::Sample)
        setup::installSampleCompany(source("sample"));
}

Installation::~Installation()
{
    // The body of the destructor runs before root_ is destroyed, so the process has left the
    // folder when it is removed.
    QDir::setCurrent(previousFolder_);
    files::setHostFolder({});
}

QString Installation::path(const QString& relative) const
{
    return files::join(root_.path(), relative);
}

QString Installation::folder(const QString& relative) const
{
    files::makeFolders(path(relative));
    // The result ends with a separator, unlike that of path(), so a file name can be appended
    // directly.
    return files::withSeparator(path(relative));
}

QString Installation::write(const QString& relative, const QByteArray& content) const
{
    files::makeFolders(files::folderOf(path(relative)));
    files::writeAtomically(path(relative), content);
    return path(relative);
}

QString Installation::script(const QString& relative, const QByteArray& body) const
{
    const QString file = write(relative, "#!/bin/sh\n" + body + '\n');
    // Adds the owner's right to execute to those the file has, without which the system would not
    // start it as a program.
    QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
    return file;
}

db::ConnectionSettings Installation::company() const
{
    return {path("dati/archivio.fdb")};
}

db::ConnectionSettings Installation::users() const
{
    return {path("user/user.fdb")};
}

QString Installation::source(const QString& relative)
{
    return files::join(TORVI_SOURCE, relative);
}

QString Installation::databaseTemplate(const QString& name)
{
    return templatesFolder() + name + ".fdb";
}

} // namespace torvi::test

/*
 * Sets up a private Firebird root in a temporary folder and runs the server on it. The order in
 * the constructor matters: the configuration names the security database, isql then creates that
 * database with its administrator, and only after that does the server start. Address and port
 * live in members from which the configuration file is rewritten, so a restart can move the server
 * to another address.
 */
#include "support/FirebirdServer.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"

#include <QDeadlineTimer>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace torvi::test {

quint16 freePort()
{
    QTcpServer probe;
    // No port is given, so the system picks a free one; the probe stops listening when it goes out
    // of scope.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool waitForPort(quint16 port, const QString& address)
{
    // A connection is refused until the server listens, so this tries again every 20 ms for up to
    // 30 seconds.
    for (const QDeadlineTimer deadline(30'000); !deadline.hasExpired(); QThread::msleep(20)) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress(address), port);
        if (probe.waitForConnected())
            return true;
    }
    return false;
}

FirebirdServer::FirebirdServer(const QString& alias, const QString& databasePath)
    : password_(QString::number(QRandomGenerator::system()->generate64(), 36))
{
    configure(alias, databasePath);
    createAdministrator();
    process_.setProcessEnvironment(environment_);
    start();
}

void FirebirdServer::start()
{
    process_.start("/usr/sbin/firebird", {});
    if (!waitForPort(port_, address_))
        throw Error("The Firebird server did not start: " + process_.readAllStandardError());
}

void FirebirdServer::configure(const QString& alias, const QString& databasePath)
{
    const QString system = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/firebird/3.0/";
    for (const char* shared : {"plugins", "plugins.conf", "firebird.msg", "lib"})
        QFile::link(system + shared, root_.filePath(shared));
    // Through links the server would not find its character sets.
    QDir(root_.path()).mkdir("intl");
    for (const QFileInfo& file : QDir(system + "intl").entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), root_.filePath("intl/" + file.fileName()));

    writeConfiguration();
    files::writeAtomically(root_.filePath("databases.conf"),
                           text::format("%s = %s\n", alias, databasePath).toUtf8());
    // Both variables point the server, and isql as well, at this root, which keeps them off the
    // machine's own configuration and lock files.
    environment_.insert("FIREBIRD", root_.path());
    environment_.insert("FIREBIRD_LOCK", root_.path());
}

void FirebirdServer::writeConfiguration()
{
    files::writeAtomically(
        root_.filePath("firebird.conf"),
        text::format("RemoteBindAddress = %s\nRemoteServicePort = %d\nSecurityDatabase = %s\n", address_,
                     port_, root_.filePath("security.fdb"))
            .toUtf8());
}

void FirebirdServer::listenOn(const QString& address)
{
    // The server reads its configuration as it starts, so it has to be down while the address
    // changes. The port stays, and clients need a new address only.
    stop();
    address_ = address;
    writeConfiguration();
    start();
}

void FirebirdServer::createAdministrator()
{
    QProcess isql;
    isql.setProcessEnvironment(environment_);
    // With -bail isql stops at the first error and returns a code other than 0, which the check
    // below turns into an exception. The database is named by its path without a host, as no
    // server is running yet.
    isql.start("isql-fb", {"-quiet", "-bail", "-user", "SYSDBA"});
    isql.write(text::format("create database '%s'; create user SYSDBA password '%s'; commit;\n",
                            root_.filePath("security.fdb"), password_)
                   .toUtf8());
    // The end of its input is what makes isql leave; without it the wait would run into its
    // time-out.
    isql.closeWriteChannel();
    if (!isql.waitForFinished() || isql.exitCode() != 0)
        throw Error("The server's administrator was not created: " + isql.readAllStandardError());
}

QString FirebirdServer::name() const
{
    return text::format("%s/%d", address_, port_);
}

void FirebirdServer::stop()
{
    // kill() gives the server no chance to shut down in order, and the wait frees process_ for the
    // next start().
    process_.kill();
    process_.waitForFinished();
}

} // namespace torvi::test

#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace torvi::test {

/// A port on loopback that nobody is listening on.
quint16 freePort();
[[nodiscard]] bool waitForPort(quint16 port, const QString& address = "127.0.0.1");

/// A real Firebird server on loopback, with a configuration, a port and an administrator password of its own.
class FirebirdServer {
public:
    /// The server knows the database file under the alias.
    FirebirdServer(const QString& alias, const QString& databasePath);
    ~FirebirdServer() { stop(); }

    /// "127.0.0.1/port", as dati.ini names a server.
    QString name() const;
    quint16 port() const { return port_; }
    /// From now on on this address only, with the same port; restarts the server.
    void listenOn(const QString& address);
    const QString& password() const { return password_; }
    /// As a power cut would.
    void stop();
    /// Again, after a stop.
    void start();

private:
    void configure(const QString& alias, const QString& databasePath);
    void writeConfiguration();
    void createAdministrator();

    QTemporaryDir root_;
    QString address_ = "127.0.0.1";
    quint16 port_ = freePort();
    QString password_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess process_;
};

} // namespace torvi::test

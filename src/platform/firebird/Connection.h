#pragma once

#include <QString>

#include <memory>

namespace torvi::db {

namespace client {
struct Attachment;
}

struct ConnectionSettings {
    /// A file (the embedded engine opens it), "server:path", "server/port:alias" or "\\server\path".
    QString database;
    QString user = "SYSDBA";
    QString password;
};

/// What another thread keeps of a connection, to watch it or to cut it.
class ConnectionWatch {
public:
    /// Closes the connection's end at once: a call that waits for the server returns with an error, and
    /// every later call fails at once with the message of a connection that the server has ended. For a
    /// server that has ended the connection on its side and may no longer answer it. Harmless once the
    /// connection has closed.
    void sever() const;
    /// Once the connection has closed or been severed.
    bool hasEnded() const;

private:
    friend class Connection;
    std::weak_ptr<client::Attachment> attachment_;
};

/// A connection to a Firebird database, in dialect 3 and Windows-1252.
class Connection {
public:
    Connection() = default;
    explicit Connection(const ConnectionSettings& settings) { open(settings); }
    ~Connection() { close(); }
    Q_DISABLE_COPY_MOVE(Connection)

    void open(const ConnectionSettings& settings);
    /// Makes an empty database and connects to it. An existing file is never overwritten.
    void create(const ConnectionSettings& settings, int pageSize);
    /// Rolls back whatever is still running.
    void close();

    bool isOpen() const { return attachment_ != nullptr; }
    /// Through a server, not the embedded engine.
    bool isServed() const;
    /// The server's number for this connection, `CURRENT_CONNECTION` in SQL.
    qint64 id() const;
    /// For another thread, which may cut this connection short.
    ConnectionWatch watch() const;
    /// What opens another connection to the same database.
    const ConnectionSettings& settings() const { return settings_; }

private:
    friend class Transaction;

    ConnectionSettings settings_;
    std::shared_ptr<client::Attachment> attachment_;
};

} // namespace torvi::db

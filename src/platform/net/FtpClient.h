#pragma once

#include "platform/net/TransferError.h"

#include <QDateTime>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace torvi::net {

class Curl;

struct FtpAccount {
    QString server; ///< "host" or "host:port".
    QString user;
    QString password;
    bool passive = false;
};

/// What a server tells of one of its files.
struct RemoteFile {
    qint64 size = -1;   ///< -1 where the server does not tell
    QDateTime modified; ///< Not valid where the server does not tell.

    bool operator==(const RemoteFile&) const = default;
};

/// Zero leaves the usual limit of a minute.
struct ConnectLimits {
    std::chrono::milliseconds toReach{0};
    std::chrono::milliseconds toLogIn{0}; ///< When this one passes, the error is `timedOut`.
};

/// One path component that cannot end a command and start another.
bool isSafeRemoteName(const QString& name);

/// A session on an FTP server, with binary transfers. Every failure is a TransferError.
/// A connection that drops is made again, and in the same folder.
class FtpClient {
public:
    using Trace = std::function<void(const QString& command)>;

    /// Connects and logs in. The trace gets each command that is sent, without the password.
    FtpClient(FtpAccount account, Trace trace = {}, const ConnectLimits& limits = {});
    ~FtpClient();

    /// Absolute, with its trailing '/'.
    const QString& folder() const { return folder_; }
    void changeFolder(const QString& path);
    void makeFolder(const QString& path) { command("MKD", path); }
    void removeFolder(const QString& path) { command("RMD", path); }

    /// Of every entry of the current folder.
    QStringList names();
    QStringList fileNames();

    // A name that is not `isSafeRemoteName` is refused.
    QByteArray download(const QString& name);
    RemoteFile describe(const QString& name);
    void upload(const QString& name, const QByteArray& content);
    void removeFile(const QString& name);
    void reserve(qint64 bytes) { command("ALLO", QString::number(bytes)); }

private:
    void newRequest(const QString& folder, const QString& name = {});
    void command(const char* verb, const QString& argument);
    QStringList listing(bool namesOnly);
    QByteArray encoded(const QString& text) const;

    FtpAccount account_;
    std::unique_ptr<Curl> curl_;
    QString folder_;
    bool namesAreUtf8_ = true; ///< Until a listing shows otherwise.
};

} // namespace torvi::net

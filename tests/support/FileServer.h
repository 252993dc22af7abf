#pragma once

#include <QProcess>

#include <chrono>

namespace torvi::test {

/// A real FTP and HTTP server on loopback, over one folder. It has the bad habits of some real ones: it
/// refuses to list an empty folder, does not know the command that reserves space, and the download of a file
/// named *.cut breaks off half-way. Over HTTP a folder's address without its final "/" has moved there, and a
/// file named *.moved has moved to the address that it holds. Each HTTP request leaves a line in the folder's
/// http.log.
class FileServer {
public:
    explicit FileServer(const QString& folder);
    ~FileServer();

    /// Dates a file of the served folder back by that long: an import takes a file that changed in the last
    /// minute as one that is still arriving.
    static void sentAgo(const QString& path, std::chrono::seconds age = std::chrono::hours(1));

    static constexpr char user[] = "cliente";
    static constexpr char password[] = "l'accesso 7%";

    /// "127.0.0.1:port"
    QString ftpHost, httpHost;

private:
    QProcess process_;
};

} // namespace torvi::test

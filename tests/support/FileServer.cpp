/*
 * Starts the Python server as a child process and learns from its first output line which ports it
 * took. The constructor returns once that line is there, so both addresses can be used from then
 * on.
 */
#include "support/FileServer.h"

#include "platform/Error.h"
#include "support/Installation.h"

#include <QFile>

namespace torvi::test {

FileServer::FileServer(const QString& folder)
{
    process_.start("/usr/bin/python3",
                   {Installation::source("tests/support/file_server.py"), folder, user, password});
    // Output may arrive in pieces, so this waits for a whole line and not just for some bytes.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(60'000))
            throw Error("The file server did not start: " + process_.readAllStandardError());
    }
    const QByteArrayList ports = process_.readLine().trimmed().split(' ');
    ftpHost = "127.0.0.1:" + ports.value(0);
    httpHost = "127.0.0.1:" + ports.value(1);
}

void FileServer::sentAgo(const QString& path, std::chrono::seconds age)
{
    QFile file(path);
    if (!file.open(QFile::ReadWrite) ||
        !file.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()), QFile::FileModificationTime))
        throw Error("Cannot date back " + path + ": " + file.errorString());
}

FileServer::~FileServer()
{
    process_.kill();
    process_.waitForFinished();
}

} // namespace torvi::test

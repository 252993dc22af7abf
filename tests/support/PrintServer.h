#pragma once

#include <QByteArrayList>
#include <QProcess>
#include <QTemporaryDir>

namespace torvi::test {

/// A real CUPS scheduler of its own, to which this process prints while it exists. Its queues are
/// "Etichette", which prints, and "Ferma", which refuses every job.
class PrintServer {
public:
    PrintServer();
    ~PrintServer();

    /// For another process's CUPS_SERVER.
    QString address() const { return root_.filePath("socket"); }
    /// Waits until that many jobs have reached the printer, and returns all that have, in order.
    QByteArrayList printed(int jobs) const;
    /// From now on the queue refuses every job, as an administrator's cupsreject makes it.
    void reject(const QString& queue) const;

private:
    void configure();
    void write(const QString& name, const QString& content) const;

    QTemporaryDir root_;
    QProcess process_;
};

} // namespace torvi::test

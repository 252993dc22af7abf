#pragma once

#include <QProcess>

namespace torvi::test {

/// A slow link: a forwarder of TCP connections to one port, which delays what it carries each way.
class SlowLink {
public:
    /// Listens on a free port of the address.
    SlowLink(const QString& address, const QString& targetAddress, quint16 targetPort, int delayMs);
    ~SlowLink();
    Q_DISABLE_COPY_MOVE(SlowLink)

    /// Empty once it listens; else why not.
    const QString& failure() const { return failure_; }
    quint16 port() const { return port_; }
    /// For what is sent from now on. A delay of hours is a link that still takes everything and delivers
    /// nothing, as a link that has gone without its ends knowing.
    void setDelay(int delayMs);

private:
    QProcess process_;
    quint16 port_;
    QString failure_;
};

} // namespace torvi::test

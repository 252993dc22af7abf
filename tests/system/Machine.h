#pragma once

#include "support/SlowLink.h"

#include <QString>

#include <memory>

namespace torvi::test {

/// Another machine on a cable of its own: a network namespace joined to this one by a pair of virtual
/// interfaces, with a host address on this side and the machine's on the other. Pulling the cable leaves the
/// machine's sockets open, and nothing of it reaches this side any more, not even its end.
class Machine {
public:
    Machine();
    ~Machine();
    Q_DISABLE_COPY_MOVE(Machine)

    /// Empty when the machine is ready; else why not, as when network namespaces are not allowed here.
    const QString& failure() const { return failure_; }
    /// The namespace, for `Host::Conditions::network`.
    const QString& name() const { return name_; }
    /// This side's address, which the machine reaches.
    const QString& address() const { return address_; }
    void pullCable();
    /// Ends the machine's connections to this side on the machine alone, as its system does when they time
    /// out: its programs learn it at once, and with the cable pulled nothing of it reaches this side.
    void dropConnections();
    void plugCable();
    /// From now on the machine reaches the port of this side's address through a link that delays each way by
    /// this much. False, with the failure, when it cannot.
    [[nodiscard]] bool slowDown(quint16 port, int delayMs);
    /// Of the link that `slowDown` made, for what is sent from now on.
    void setDelay(int delayMs);

private:
    /// Runs `ip`; returns its complaint, or nothing.
    static QString ip(const QStringList& arguments);

    QString name_, address_, failure_;
    std::unique_ptr<SlowLink> slowLink_;
};

} // namespace torvi::test

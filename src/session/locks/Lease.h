#pragma once

#include "platform/firebird/Transaction.h"

#include <QDeadlineTimer>

namespace torvi {

/// Work that workstations claim by a lock (an import, a series of numbers, a hide) is free again when its
/// holder's transaction ends or its connection drops. A machine that loses its power or its cable never drops
/// its connection: the server keeps it, and the lock, until TCP gives up on it, which takes minutes to hours.
/// So a workstation that claims keeps a lease: a thread with a connection of its own counts heartbeats in
/// `WORKSTATION_LEASES`, whatever the main thread is doing. A workstation that waits for a claim watches the
/// holder's lease, and once it has seen no heartbeat for longer than a running workstation ever pauses, it
/// ends the holder's connections, and the server rolls the holder's unfinished work back.
///
/// The embedded engine has no other workstations, and no lease.
class ClaimLease {
public:
    /// Starts this workstation's heartbeat for the connection, unless it runs already. A heartbeat that
    /// cannot start leaves the claim as it was without leases.
    explicit ClaimLease(db::Connection& connection);
    Q_DISABLE_COPY_MOVE(ClaimLease)

    /// A key of a table of key claims (`tryClaimKey`), which the server names no holder of.
    struct HeldKey {
        QString claims, key;
    };

    /// After each conflict with the claim's holder: learns who holds it, and ends the holder once its lease
    /// has stood still for long enough. Where the server does not say which transaction holds the claim, the
    /// holder of the key does; with neither, nobody is ended.
    void onConflict(const db::DatabaseError& conflict, const HeldKey& key = {});
    /// " (postazione HOST, 10.0.0.7, dal 29/12/2026 18:31:05)", or empty while the server has not told.
    const QString& holder() const { return holder_; }

private:
    db::Connection& connection_;
    QString holder_;
    QDeadlineTimer nextLook_{0};
};

} // namespace torvi

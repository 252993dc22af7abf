#pragma once

#include "platform/firebird/Transaction.h"
#include "session/locks/Lease.h"

#include <QDeadlineTimer>

namespace torvi {

/// Holds the import of one file against every other import, on this workstation or another, from before the
/// checks for its duplicates to after its stock load. Files of different orders share their articles, so one
/// file is imported at a time in the whole company: two new articles of one code are never created, and no
/// import fails on another's pending article. It is a lock on one row among the semaphores, so it is free
/// again as soon as its holder ends it or its holder's connection drops, or its holder's lease goes stale.
class ImportClaim {
public:
    ImportClaim(db::Connection& company, int user);
    ~ImportClaim() { release(); }
    Q_DISABLE_COPY_MOVE(ImportClaim)

    /// Waits while another holds the import, painting the windows, until the deadline. False when the other
    /// still holds it.
    [[nodiscard]] bool take(QDeadlineTimer deadline);
    void release() noexcept { transaction_.rollback(); }
    /// Who holds the import, as `ClaimLease::holder` tells it, after a `take` that failed.
    const QString& holder() const { return lease_.holder(); }

    /// The name of the import's semaphore.
    static constexpr char name[] = "IMPORT BOLLE LAVORO";

private:
    db::Connection& company_;
    int user_;
    ClaimLease lease_;
    db::Transaction transaction_;
};

} // namespace torvi

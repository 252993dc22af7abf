#pragma once

#include "platform/firebird/Transaction.h"
#include "workorders/import/WorkOrderFile.h"

#include <QDeadlineTimer>

namespace torvi {

/// Holds a customer's order against every other import, on this workstation or another, from before the check
/// for its duplicates to after its stock load. It is a lock on the order's row among the semaphores, so it is
/// free again as soon as its holder ends it or its holder's connection drops.
class OrderClaim {
public:
    OrderClaim(db::Connection& company, int user);
    ~OrderClaim() { release(); }
    Q_DISABLE_COPY_MOVE(OrderClaim)

    /// Waits while another holds the order, painting the windows, until the deadline. False when the other
    /// still holds it.
    [[nodiscard]] bool take(const CustomerOrder& order, QDeadlineTimer deadline);
    void release() noexcept { transaction_.rollback(); }

    /// The name of the order's semaphore.
    static QString nameOf(const CustomerOrder& order);

private:
    db::Connection& company_;
    int user_;
    db::Transaction transaction_;
};

} // namespace torvi

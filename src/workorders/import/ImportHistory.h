#pragma once

#include "workorders/import/WorkOrderFile.h"

#include <QCryptographicHash>
#include <QSet>

namespace torvi {

/// What one window has imported. A customer's order that is in the database is normally refused as a
/// duplicate; but an order may come split over several files, so one that this window began may be continued,
/// by a file that the window has not read before, with the work orders that the order does not have yet.
struct ImportHistory {
    /// False when a file with that name, or with that content, came before.
    bool noteFile(const QString& name, const QByteArray& content)
    {
        const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Blake2b_256);
        const bool isNew = !fileNames.contains(name.toCaseFolded()) && !fileDigests.contains(digest);
        fileNames << name.toCaseFolded();
        fileDigests << digest;
        return isNew;
    }

    QList<CustomerOrder> withWorkOrders;
    QList<CustomerOrder> withIncomingNote;
    QSet<QString> fileNames;
    QSet<QByteArray> fileDigests;
};

} // namespace torvi

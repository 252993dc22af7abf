#pragma once

#include <QByteArray>
#include <QString>

#include <ibase.h>

#include <memory>
#include <set>

/// The client library's handles. Internal to this folder.
namespace torvi::db::client {

class Status {
public:
    operator ISC_STATUS*() { return vector_; }
    /// Throws a DatabaseError when the last call failed.
    void check(const QString& sql = {}) const;

private:
    ISC_STATUS_ARRAY vector_{};
};

/// Transactions and statements share it, so they can be freed safely after their connection has closed.
struct Attachment {
    void detach();

    isc_db_handle handle = 0;
    std::set<isc_tr_handle*> transactions;
    qint64 id = 0; ///< The server's number for it, once asked.
};

/// One transaction on the server. Open cursors share it, and it is rolled back with its last holder.
struct Snapshot {
    Snapshot(std::shared_ptr<Attachment> on, const QByteArray& parameters);
    ~Snapshot();
    Q_DISABLE_COPY_MOVE(Snapshot)

    std::shared_ptr<Attachment> attachment;
    isc_tr_handle handle = 0;
};

/// Call before connecting. Gives the embedded engine a lock folder that this user can write, and keeps the
/// client library from taking over the host's signals.
void prepare();

} // namespace torvi::db::client

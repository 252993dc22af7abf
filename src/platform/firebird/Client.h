#pragma once

#include <QByteArray>
#include <QString>

#include <ibase.h>

#include <atomic>
#include <memory>
#include <mutex>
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
/// It belongs to its connection's thread, but for `sever`, which any thread may call.
struct Attachment {
    void detach();
    /// Closes this end of the connection at once: a call that waits for the server returns with an error,
    /// and every later call fails without waiting for it. Harmless once detached.
    void sever();
    /// Throws, without asking the server, once severed.
    void checkNotSevered() const;
    /// Detached or severed.
    bool hasEnded();

    /// Written only under the mutex, which `sever` reads it under.
    isc_db_handle handle = 0;
    std::set<isc_tr_handle*> transactions;
    qint64 id = 0; ///< The server's number for it, once asked.
    std::atomic<bool> isSevered = false;
    std::mutex handleMutex;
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

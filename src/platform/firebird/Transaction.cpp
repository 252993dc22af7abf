/*
 * Runs statements in a Firebird transaction that starts when first needed and can be used again
 * after it ends. Statements reach the server's transaction through snapshot(), which makes one
 * when there is none and first ends one that is severed or out of date. The snapshot has shared
 * owners, so commit() and rollback() choose by its use count how to end it. Either way this object
 * lets go of it and clears active_ and pendingWrites_ together.
 */
#include "platform/firebird/Transaction.h"

#include "platform/firebird/Client.h"

#include <atomic>

namespace torvi::db {
namespace {

// In the order of their numbers, from 1.
constexpr const char* parameters[] = {"consistency", "concurrency",    "shared",           "protected",
                                      "exclusive",   "wait",           "nowait",           "read",
                                      "write",       "lock_read",      "lock_write",       "verb_time",
                                      "commit_time", "ignore_limbo",   "read_committed",   "autocommit",
                                      "rec_version", "no_rec_version", "restart_requests", "no_auto_undo"};

// The holder of a lock may be our own thread, which would otherwise wait for itself for ever.
constexpr char lockTimeoutSeconds = 5;

// A PerAction transaction notes this number when its snapshot starts. If it noted 3 and the
// counter is now 4, its next use takes a new view.
std::atomic<quint64> currentView = 0;

bool hasBit(int mask, int bit)
{
    return (mask >> bit) & 1;
}

} // namespace

void beginFreshView()
{
    ++currentView;
}

Transaction::Transaction(Connection& connection, int parameterMask, View view)
    : connection_(connection), mask_(parameterMask), view_(view)
{
}

void Transaction::setParameterMask(int parameterMask)
{
    // The mask is read only when a snapshot is created, so the running one has to end before a new
    // mask can count.
    rollback();
    mask_ = parameterMask;
}

QStringList Transaction::parameterNames() const
{
    QStringList names;
    // Names start at bit 1, hence the index bit - 1: mask 132 is 128 + 4, bits 7 and 2, and gives
    // isc_tpb_concurrency and isc_tpb_nowait.
    for (int bit = 1; bit <= std::ssize(parameters); ++bit) {
        if (hasBit(mask_, bit))
            names << QString("isc_tpb_") + parameters[bit - 1];
    }
    return names;
}

QByteArray Transaction::parameterBlock() const
{
    QByteArray block(1, isc_tpb_version3);
    // The tags are the bit numbers themselves: mask 132 gives the version byte, then 2 and 7. Mask
    // 0 adds no tag here and gets only the lock timeout below: its tag, a length of 1 and the 5
    // seconds.
    for (char bit = 1; bit <= std::ssize(parameters); ++bit) {
        if (hasBit(mask_, bit))
            block += bit;
    }
    if (!hasBit(mask_, isc_tpb_nowait))
        block.append(isc_tpb_lock_timeout).append(1).append(lockTimeoutSeconds);
    return block;
}

const std::shared_ptr<client::Snapshot>& Transaction::snapshot()
{
    if (snapshot_ && (!snapshot_->handle || snapshot_->attachment->isSevered)) // its connection was closed
        rollback();
    // With writes pending the old view stays, because this commit would make them permanent before
    // the caller asked for it.
    if (snapshot_ && view_ == View::PerAction && viewNumber_ != currentView && !pendingWrites_)
        commit();
    if (!snapshot_) {
        if (!connection_.isOpen())
            throw Error("Il database non è connesso");
        connection_.attachment_->checkNotSevered();
        viewNumber_ = currentView;
        snapshot_ = std::make_shared<client::Snapshot>(connection_.attachment_, parameterBlock());
    }
    active_ = true;
    return snapshot_;
}

void Transaction::start()
{
    snapshot();
}

void Transaction::commit()
{
    if (snapshot_) {
        snapshot_->attachment->checkNotSevered();
        client::Status status;
        // The server's retaining forms keep the cursors, but the old view too: so they keep it alone.
        if (snapshot_.use_count() > 1)
            isc_commit_retaining(status, &snapshot_->handle);
        else
            isc_commit_transaction(status, &snapshot_->handle);
        // If this throws, snapshot_ and the flags are still as they were, and the caller can roll
        // back.
        status.check();
        snapshot_.reset();
    }
    active_ = pendingWrites_ = false;
}

void Transaction::rollback() noexcept
{
    // While others share the snapshot, its work is undone here but the handle stays usable for
    // them; otherwise the reset below drops the last reference. The status is ignored, as nothing
    // may be thrown from here.
    if (snapshot_.use_count() > 1 && snapshot_->handle)
        isc_rollback_retaining(client::Status(), &snapshot_->handle);
    snapshot_.reset();
    active_ = pendingWrites_ = false;
}

void Transaction::commitRetaining()
{
    commit();
    // Active, yet without a snapshot: the next statement creates one, with a new view.
    active_ = true;
}

void Transaction::rollbackRetaining() noexcept
{
    rollback();
    active_ = true;
}

void Transaction::restart()
{
    rollback();
    start();
}

int Transaction::execute(const QString& sql, const Params& params)
{
    return Statement(*this, sql).execute(params);
}

std::optional<Row> Transaction::first(const QString& sql, const Params& params)
{
    return Statement(*this, sql).first(params);
}

Value Transaction::scalar(const QString& sql, const Params& params)
{
    return Statement(*this, sql).scalar(params);
}

std::vector<Row> Transaction::all(const QString& sql, const Params& params)
{
    return Statement(*this, sql).all(params);
}

QStringList Transaction::texts(const QString& sql, const Params& params)
{
    QStringList result;
    for (const Record& row : select(sql, params))
        result << row.text(0);
    return result;
}

Statement Transaction::select(const QString& sql, const Params& params)
{
    Statement statement(*this, sql);
    statement.open(params);
    return statement;
}

} // namespace torvi::db

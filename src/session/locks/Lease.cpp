#include "session/locks/Lease.h"

#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

#include <QElapsedTimer>
#include <QSet>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace torvi {
namespace {

constexpr char leasesTable[] = "WORKSTATION_LEASES";
constexpr int beatMs = 2'000;
/// A running workstation beats within this, even a busy one on a slow link (a beat is a few round trips) or
/// on one that is gone for a while and comes back (a wireless card that roams, a switch that restarts), whose
/// beat TCP then delivers at its next retransmission. The time is the waiter's own, so no clock of the server
/// or of another machine can make a lease look stale.
constexpr int staleMs = 40'000;
/// A beat that has waited this long for the server is on a connection that no longer answers: its end here is
/// closed, and the next beat opens another, which takes the leases over.
constexpr int stuckBeatMs = 30'000;
/// How often a waiter reads the server's monitoring tables, which cost the server some work.
constexpr int lookMs = 500;

/// One for each database and user in the process, beating for each of its connections that has claimed.
/// Only its own thread uses its connection, so that no claim waits for a beat on a slow link.
class Heartbeat {
public:
    static Heartbeat& of(const db::ConnectionSettings& settings)
    {
        static std::mutex registryMutex;
        static std::map<QString, std::unique_ptr<Heartbeat>> registry;
        const std::scoped_lock lock(registryMutex);
        std::unique_ptr<Heartbeat>& heartbeat = registry[settings.database + u'|' + settings.user];
        if (!heartbeat)
            heartbeat = std::make_unique<Heartbeat>(settings);
        return *heartbeat;
    }

    explicit Heartbeat(db::ConnectionSettings settings) : settings_(std::move(settings)) {}
    Q_DISABLE_COPY_MOVE(Heartbeat)

    /// The lease is written on the claiming connection before this returns, so that a waiter finds it as soon
    /// as the claim is taken; the heartbeat takes it over at its next beat.
    void vouchFor(db::Connection& claiming)
    {
        const qint64 attachment = claiming.id();
        bool mayLackTable = false;
        {
            const std::scoped_lock lock(mutex_);
            if (vouched_.contains(attachment))
                return;
            mayLackTable = !std::exchange(hasTable_, true);
        }
        if (mayLackTable)
            createTable(claiming);
        db::Transaction transaction(claiming, db::mask::readCommittedNoWait);
        transaction.execute(
            text::format("update or insert into %s (ATTACHMENT_ID, HEARTBEAT_ID, USER_NAME, BEATS) "
                         "values (current_connection, current_connection, current_user, 0) "
                         "matching (ATTACHMENT_ID)",
                         leasesTable));
        transaction.commit();
        const std::scoped_lock lock(mutex_);
        vouched_.emplace(attachment, claiming.watch());
        if (!thread_.joinable())
            thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

private:
    using Clock = std::chrono::steady_clock;

    static void createTable(db::Connection& connection)
    {
        db::catalogue::createdMissingTable(connection, leasesTable,
                                           text::format("ATTACHMENT_ID bigint not null, "
                                                        "HEARTBEAT_ID bigint not null, "
                                                        "USER_NAME varchar(63) not null, "
                                                        "BEATS bigint not null, "
                                                        "constraint %s_PK primary key (ATTACHMENT_ID)",
                                                        leasesTable));
    }

    void run(const std::stop_token& stop)
    {
        // The process ends without waiting for a beat on a link that has gone.
        const std::stop_callback cut(stop, [this] { severBeat(); });
        std::thread watchdog([this, stop] { guardBeats(stop); });
        std::condition_variable_any pause;
        Clock::time_point lastBeat = Clock::now();
        for (;;) {
            // A process that was stopped for longer than a lease lasts may have had its connections ended by
            // a waiter, and the server answers an ended connection no more.
            const bool mayBeEnded = Clock::now() - lastBeat > std::chrono::milliseconds(staleMs);
            if (beat(mayBeEnded))
                lastBeat = Clock::now();
            std::unique_lock lock(mutex_);
            pause.wait_for(lock, stop, std::chrono::milliseconds(beatMs), [] { return false; });
            if (stop.stop_requested())
                break;
        }
        watchdog.join();
        closeConnection();
    }

    /// Closes the end of a beat that waits for the server for too long.
    void guardBeats(const std::stop_token& stop)
    {
        std::condition_variable_any pause;
        std::unique_lock lock(mutex_);
        while (!pause.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; }) &&
               !stop.stop_requested()) {
            if (beatSince_ && Clock::now() - *beatSince_ > std::chrono::milliseconds(stuckBeatMs)) {
                beatWatch_.sever();
                beatSince_.reset();
            }
        }
    }

    void severBeat()
    {
        const std::scoped_lock lock(mutex_);
        beatWatch_.sever();
    }

    /// The connections vouched for that are still open, and those that have closed since the last beat.
    std::pair<QStringList, QStringList> leases()
    {
        const std::scoped_lock lock(mutex_);
        QStringList open, closed;
        for (const auto& [attachment, claiming] : vouched_)
            (claiming.hasEnded() ? closed : open) << QString::number(attachment);
        return {open, closed};
    }

    /// Each beat takes every lease of the process over: the leases stay with the heartbeat whatever
    /// connection it beats on, and whoever opened it.
    bool beat(bool mayBeEnded) noexcept
    {
        try {
            if (mayBeEnded && connection_.isOpen()) {
                connection_.watch().sever();
                closeConnection();
            }
            const bool isNew = !connection_.isOpen();
            if (isNew) {
                connection_.open(settings_);
                transaction_.emplace(connection_, db::mask::readCommittedNoWait);
                const std::scoped_lock lock(mutex_);
                beatWatch_ = connection_.watch();
            }
            const auto [open, closed] = leases();
            {
                const std::scoped_lock lock(mutex_);
                beatSince_ = Clock::now();
            }
            if (!closed.isEmpty())
                transaction_->execute(text::format("delete from %s where ATTACHMENT_ID in (%s)", leasesTable,
                                                   closed.join(u',')));
            const QString beating =
                text::format("update %s set HEARTBEAT_ID = current_connection, BEATS = BEATS + 1 "
                             "where ATTACHMENT_ID in (%s)",
                             leasesTable, open.isEmpty() ? QString("null") : open.join(u','));
            if (!beating_ || beatingSql_ != beating)
                beating_.emplace(*transaction_, beatingSql_ = beating);
            const std::vector<qint64> ended =
                beating_->execute() < open.size() ? endedAmong(open) : std::vector<qint64>();
            transaction_->commit();
            settle(closed, ended);
            if (isNew)
                forgetEndedConnections();
            return true;
        } catch (const std::exception&) {
            // Tried again at the next beat, on a new connection. Its end here is closed first, so that
            // closing it does not wait for a server that no longer answers it.
            connection_.watch().sever();
            closeConnection();
            const std::scoped_lock lock(mutex_);
            beatSince_.reset();
            return false;
        }
    }

    /// The connections whose lease a waiter has ended, and with it the connection on the server.
    std::vector<qint64> endedAmong(const QStringList& open)
    {
        std::vector<qint64> ended;
        QSet<qint64> leased;
        for (const db::Row& lease : transaction_->all(text::format(
                 "select ATTACHMENT_ID from %s where ATTACHMENT_ID in (%s)", leasesTable, open.join(u','))))
            leased.insert(lease.bigInteger("ATTACHMENT_ID"));
        for (const QString& attachment : open) {
            if (!leased.contains(attachment.toLongLong()))
                ended.push_back(attachment.toLongLong());
        }
        return ended;
    }

    /// A connection whose lease is gone was ended by a waiter: its end here is closed, so that a call that
    /// waits for the server fails instead of waiting for ever, and every later one fails at once.
    void settle(const QStringList& closed, const std::vector<qint64>& ended)
    {
        const std::scoped_lock lock(mutex_);
        beatSince_.reset();
        for (const QString& attachment : closed)
            vouched_.erase(attachment.toLongLong());
        for (const qint64 attachment : ended) {
            if (const auto vouched = vouched_.find(attachment); vouched != vouched_.end()) {
                vouched->second.sever();
                vouched_.erase(vouched);
            }
        }
    }

    /// Leases of connections that have ended, such as those of a process that was killed; only those of this
    /// user are in its sight. Tidying, on each new connection.
    void forgetEndedConnections() noexcept
    {
        try {
            transaction_->execute(
                text::format("delete from %s where USER_NAME = current_user and ATTACHMENT_ID "
                             "not in (select MON$ATTACHMENT_ID from MON$ATTACHMENTS)",
                             leasesTable));
            transaction_->commit();
        } catch (const std::exception&) {
            transaction_->rollback();
        }
    }

    void closeConnection()
    {
        beating_.reset();
        transaction_.reset();
        connection_.close();
    }

    const db::ConnectionSettings settings_;
    // The heartbeat thread's alone.
    db::Connection connection_;
    std::optional<db::Transaction> transaction_;
    std::optional<db::Statement> beating_; ///< prepared once for as long as the leases stay the same
    QString beatingSql_;

    std::mutex mutex_; ///< for all below, and never held across a call to the server
    std::map<qint64, db::ConnectionWatch> vouched_;
    bool hasTable_ = false;
    db::ConnectionWatch beatWatch_;
    std::optional<Clock::time_point> beatSince_;
    std::jthread thread_; // the first to stop, at the end of the process
};

/// What a waiter has seen of a holder's lease: the same beat since when.
struct Sighting {
    qint64 heartbeat = 0;
    qint64 beats = -1;
    QElapsedTimer since;
};

/// Kept across claims, so that a waiter that gives up and tries again later still knows how long a lease has
/// stood still.
bool hasStoodStill(qint64 holder, qint64 heartbeat, qint64 beats)
{
    static std::mutex mutex;
    static std::map<qint64, Sighting> sightings;
    const std::scoped_lock lock(mutex);
    Sighting& seen = sightings[holder];
    if (seen.since.isValid() && seen.heartbeat == heartbeat && seen.beats == beats)
        return seen.since.hasExpired(staleMs);
    seen = {.heartbeat = heartbeat, .beats = beats};
    seen.since.start();
    return false;
}

QString description(const db::Row& holder)
{
    QStringList names;
    if (const QString host = holder.text("HOST").trimmed(); !host.isEmpty())
        names << host;
    if (const QString address = holder.text("ADDRESS").section(u'/', 0, 0).trimmed(); !address.isEmpty())
        names << address;
    names.prepend("postazione");
    return text::format(" (%s, dal %s)", names.join(u' '), text::dateTime(holder.dateTime("SINCE")));
}

/// Ends the holder's connection and its heartbeat's, and with them all that the holder had not committed.
void end(db::Transaction& transaction, const db::Row& holder)
{
    transaction.execute("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID in (:holder, :heartbeat)",
                        {{"holder", holder.value("HOLDER")}, {"heartbeat", holder.value("HEARTBEAT_ID")}});
    transaction.execute(text::format("delete from %s where ATTACHMENT_ID = :holder", leasesTable),
                        {{"holder", holder.value("HOLDER")}});
}

} // namespace

ClaimLease::ClaimLease(db::Connection& connection) : connection_(connection)
{
    if (!connection.isServed())
        return;
    try {
        Heartbeat::of(connection.settings()).vouchFor(connection);
    } catch (const std::exception&) {
        // The claim holds without a lease, as a lock alone.
    }
}

void ClaimLease::onConflict(const db::DatabaseError& conflict, const HeldKey& key)
{
    if (!connection_.isServed() || !nextLook_.hasExpired())
        return;
    nextLook_.setRemainingTime(lookMs);
    const std::optional<qint64> transaction = conflict.concurrentTransaction();
    // A key that another transaction holds is no row that the server could name its holder by: the holder
    // says which it claims.
    if (!transaction && key.claims.isEmpty())
        return;
    try {
        db::Transaction look(connection_, db::mask::readCommittedNoWait);
        // Who holds the row that the server names the transaction of, or the key that its holder named.
        const auto [holding, params] =
            transaction
                ? std::
                      pair{QString(
                               "(select cast(:transaction as bigint) as TRANSACTION_ID from RDB$DATABASE) H"),
                           db::Params{{"transaction", *transaction}}}
                : std::pair{QString("(select MON$TRANSACTION_ID as TRANSACTION_ID from MON$CONTEXT_VARIABLES "
                                    "where MON$VARIABLE_NAME = :claims and MON$VARIABLE_VALUE = :key) H"),
                            db::Params{{"claims", key.claims}, {"key", key.key}}};
        const std::vector<db::Row> found = look.all(text::format(R"(
                select A.MON$ATTACHMENT_ID HOLDER, A.MON$REMOTE_HOST HOST, A.MON$REMOTE_ADDRESS ADDRESS,
                       T.MON$TIMESTAMP SINCE, L.HEARTBEAT_ID, L.BEATS
                from %s
                join MON$TRANSACTIONS T on T.MON$TRANSACTION_ID = H.TRANSACTION_ID
                join MON$ATTACHMENTS A on A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID
                left join %s L on L.ATTACHMENT_ID = A.MON$ATTACHMENT_ID
                where A.MON$ATTACHMENT_ID <> current_connection)",
                                                                 holding, leasesTable),
                                                    params);
        if (!found.empty())
            holder_ = description(found.front());
        for (const db::Row& holder : found) {
            if (!holder.isNull("HEARTBEAT_ID") &&
                hasStoodStill(holder.bigInteger("HOLDER"), holder.bigInteger("HEARTBEAT_ID"),
                              holder.bigInteger("BEATS")))
                end(look, holder);
        }
        look.commit();
    } catch (const db::DatabaseError&) {
        // What the monitoring tables do not tell, the waiter waits for.
    }
}

} // namespace torvi

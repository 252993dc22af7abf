#include "session/locks/Lease.h"

#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

#include <QElapsedTimer>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace torvi {
namespace {

constexpr char leasesTable[] = "WORKSTATION_LEASES";
constexpr int beatMs = 2'000;
/// Four beats missed in a row: a workstation that runs, even a busy one, beats within this. The time is the
/// waiter's own, so no clock of the server or of another machine can make a lease look stale.
constexpr int staleMs = 8'000;
/// How often a waiter reads the server's monitoring tables, which cost the server some work.
constexpr int lookMs = 500;

/// One for each database and user in the process, beating for each of its connections that has claimed.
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

    /// The lease is written before this returns, so that a waiter finds it as soon as the claim is taken.
    void vouchFor(db::Connection& claiming)
    {
        const qint64 attachment = claiming.id();
        const std::scoped_lock lock(mutex_);
        if (vouched_.contains(attachment))
            return;
        connect();
        db::Transaction transaction(connection_, db::mask::readCommittedNoWait);
        // Leases of connections that have ended; only those of this user are in its sight.
        transaction.execute(
            text::format("delete from %s where USER_NAME = current_user and ATTACHMENT_ID not in "
                         "(select MON$ATTACHMENT_ID from MON$ATTACHMENTS)",
                         leasesTable));
        transaction.execute(
            text::format("update or insert into %s (ATTACHMENT_ID, HEARTBEAT_ID, USER_NAME, BEATS) "
                         "values (:attachment, current_connection, current_user, 0) "
                         "matching (ATTACHMENT_ID)",
                         leasesTable),
            {{"attachment", attachment}});
        transaction.commit();
        vouched_.emplace(attachment, claiming.severer());
        if (!thread_.joinable())
            thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

private:
    using Clock = std::chrono::steady_clock;

    void connect()
    {
        if (connection_.isOpen())
            return;
        connection_.open(settings_);
        db::catalogue::createdMissingTable(connection_, leasesTable,
                                           text::format("ATTACHMENT_ID bigint not null, "
                                                        "HEARTBEAT_ID bigint not null, "
                                                        "USER_NAME varchar(63) not null, "
                                                        "BEATS bigint not null, "
                                                        "constraint %s_PK primary key (ATTACHMENT_ID)",
                                                        leasesTable));
    }

    void run(const std::stop_token& stop)
    {
        std::condition_variable_any pause;
        std::unique_lock lock(mutex_);
        Clock::time_point lastBeat = Clock::now();
        for (;;) {
            pause.wait_for(lock, stop, std::chrono::milliseconds(beatMs), [] { return false; });
            if (stop.stop_requested())
                break;
            // A process that was stopped for longer than a lease lasts may have had its connections ended by
            // a waiter, and the server answers an ended connection no more.
            const bool mayBeEnded = Clock::now() - lastBeat > std::chrono::milliseconds(staleMs);
            if (beat(mayBeEnded))
                lastBeat = Clock::now();
        }
        connection_.close();
    }

    bool beat(bool mayBeEnded) noexcept
    {
        try {
            if (mayBeEnded && connection_.isOpen()) {
                connection_.severer()();
                connection_.close();
            }
            const bool isNew = !connection_.isOpen();
            connect();
            db::Transaction transaction(connection_, db::mask::readCommittedNoWait);
            if (isNew)
                takeOverLeases(transaction);
            transaction.execute(text::format(
                "update %s set BEATS = BEATS + 1 where HEARTBEAT_ID = current_connection", leasesTable));
            transaction.commit();
            return true;
        } catch (const std::exception&) {
            // Tried again at the next beat, on a new connection.
            connection_.close();
            return false;
        }
    }

    /// On a new connection of the heartbeat. A connection whose lease is gone was ended by a waiter: its end
    /// here is closed, so that a call that waits for the server fails instead of waiting for ever.
    void takeOverLeases(db::Transaction& transaction)
    {
        for (auto vouched = vouched_.begin(); vouched != vouched_.end();) {
            const int taken = transaction.execute(
                text::format("update %s set HEARTBEAT_ID = current_connection where ATTACHMENT_ID = :id",
                             leasesTable),
                {{"id", vouched->first}});
            if (taken == 0) {
                vouched->second();
                vouched = vouched_.erase(vouched);
            } else {
                ++vouched;
            }
        }
    }

    const db::ConnectionSettings settings_;
    std::mutex mutex_;
    db::Connection connection_;
    std::map<qint64, std::function<void()>> vouched_; ///< with their severers
    std::jthread thread_;                             // the first to stop, at the end of the process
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

void ClaimLease::onConflict(const db::DatabaseError& conflict)
{
    if (!connection_.isServed() || !nextLook_.hasExpired())
        return;
    nextLook_.setRemainingTime(lookMs);
    try {
        db::Transaction look(connection_, db::mask::readCommittedNoWait);
        const std::optional<qint64> transaction = conflict.concurrentTransaction();
        const std::vector<db::Row> holders = transaction ? look.all(text::format(R"(
                select A.MON$ATTACHMENT_ID HOLDER, A.MON$REMOTE_HOST HOST, A.MON$REMOTE_ADDRESS ADDRESS,
                       T.MON$TIMESTAMP SINCE, L.HEARTBEAT_ID, L.BEATS
                from MON$TRANSACTIONS T
                join MON$ATTACHMENTS A on A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID
                left join %s L on L.ATTACHMENT_ID = A.MON$ATTACHMENT_ID
                where T.MON$TRANSACTION_ID = :transaction and A.MON$ATTACHMENT_ID <> current_connection)",
                                                                                 leasesTable),
                                                                    {{"transaction", *transaction}})
                                                         : look.all(text::format(R"(
                select L.ATTACHMENT_ID HOLDER, L.HEARTBEAT_ID, L.BEATS from %s L
                where L.ATTACHMENT_ID <> current_connection
                  and exists (select 1 from MON$TRANSACTIONS T where T.MON$ATTACHMENT_ID = L.ATTACHMENT_ID))",
                                                                                 leasesTable));
        if (transaction && !holders.empty())
            holder_ = description(holders.front());
        for (const db::Row& holder : holders) {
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

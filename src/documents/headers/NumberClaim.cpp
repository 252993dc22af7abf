#include "documents/headers/NumberClaim.h"

#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"
#include "session/locks/Lease.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

namespace torvi::documents {
namespace {

constexpr char claimsTable[] = "NUMBERING_CLAIMS";
// A claim lasts an insert and a commit; a holder that stays longer has hung, or is importing a whole file.
constexpr int patienceMs = 15'000;
constexpr int longestPauseMs = 40;
constexpr char savepoint[] = "NUMBERING_CLAIM";

/// Databases made before the table existed get it when their documents module opens, or else at their first
/// claim. A claiming transaction that has written already cannot see the new table, and fails this once.
bool createdClaimsTable(db::Connection& connection)
{
    return db::catalogue::createdMissingTable(
        connection, claimsTable,
        text::format("SERIES varchar(80) not null, constraint %s_PK primary key (SERIES)", claimsTable));
}

} // namespace

void prepareSeriesClaims(db::Connection& company)
{
    createdClaimsTable(company);
}

SeriesClaim::SeriesClaim(db::Transaction& transaction, const QString& series, const QString& whatIsNumbered)
    : transaction_(transaction), hadPendingWrites_(transaction.hasPendingWrites())
{
    if (hadPendingWrites_)
        transaction.execute(text::format("savepoint %s", savepoint));
    const QString insert = text::format("insert into %s (SERIES) values (:series)", claimsTable);
    const QString remove = text::format("delete from %s where SERIES = :series", claimsTable);
    const QDeadlineTimer deadline(patienceMs);
    ClaimLease lease(transaction.connection());
    bool mayCreateTable = true;
    for (;;) {
        try {
            transaction.execute(insert, {{"series", series}});
            transaction.execute(remove, {{"series", series}});
            return;
        } catch (const db::DatabaseError& error) {
            const bool isHeld = error.isDuplicateKey() || error.isLockConflict();
            if (!isHeld) {
                // A transaction sees only the tables that were there when it began, and one that has written
                // cannot begin again.
                if (!std::exchange(mayCreateTable, false) || hadPendingWrites_)
                    throw;
                createdClaimsTable(transaction.connection());
                transaction.rollbackRetaining();
                continue;
            }
            lease.onConflict(error);
            if (deadline.hasExpired())
                throw Error(text::format("Un'altra postazione sta numerando %s%s: riprovare fra poco",
                                         whatIsNumbered, lease.holder()));
        }
        // Equal pauses would bring the same workstations together again.
        QThread::msleep(QRandomGenerator::global()->bounded(longestPauseMs));
    }
}

SeriesClaim::~SeriesClaim()
{
    if (kept_ || !transaction_.isActive())
        return;
    if (!hadPendingWrites_) {
        transaction_.rollbackRetaining();
        return;
    }
    try {
        transaction_.execute(text::format("rollback to savepoint %s", savepoint));
    } catch (const Error&) {
        // A transaction that cannot even roll back to its savepoint has lost its connection, and the claim
        // with it.
        transaction_.rollback();
    }
}

} // namespace torvi::documents

#include "documents/headers/NumberClaim.h"

#include "platform/text/Format.h"
#include "session/locks/KeyClaim.h"
#include "session/locks/Lease.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

namespace torvi::documents {
namespace {

constexpr KeyClaims claims = {.table = "NUMBERING_CLAIMS", .column = "SERIES", .length = 80};
// A claim lasts an insert and a commit; a holder that stays longer has hung, or is importing a whole file.
constexpr int patienceMs = 15'000;
/// The first waiter's pauses between its tries; equal ones would bring it and a workstation that has just
/// come together again.
constexpr int longestPauseMs = 10;
constexpr char savepoint[] = "NUMBERING_CLAIM";

/// Databases made before the table existed get it when their documents module opens, or else at their first
/// claim. A claiming transaction that has written already cannot see the new table, and fails this once.
bool createdClaimsTable(db::Connection& connection)
{
    return createdKeyClaims(connection, claims);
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
    const QDeadlineTimer deadline(patienceMs);
    ClaimLease lease(transaction.connection());
    const auto onHeld = [&](const db::DatabaseError& conflict) {
        lease.onConflict(conflict, {claims.table, series});
    };
    bool mayCreateTable = true;
    KeyTurn turn(transaction.connection(), claims, series);
    for (;;) {
        try {
            if (tryClaimKey(transaction, claims, series, onHeld))
                return;
        } catch (const db::DatabaseError&) {
            // A transaction sees only the tables that were there when it began, and one that has written
            // cannot begin again.
            if (!std::exchange(mayCreateTable, false) || hadPendingWrites_)
                throw;
            createdClaimsTable(transaction.connection());
            transaction.rollbackRetaining();
            continue;
        }
        if (deadline.hasExpired())
            throw Error(text::format("Un'altra postazione sta numerando %s%s: riprovare fra poco",
                                     whatIsNumbered, lease.holder()));
        if (turn.await(onHeld))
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

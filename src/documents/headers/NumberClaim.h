#pragma once

#include "platform/firebird/Transaction.h"

/// Numbers that continue from the highest one stored are given one at a time. A workstation claims the series
/// (a line of one kind of document, or one document's parcels) in the transaction that will insert the
/// number, and the claim holds until that transaction ends; another that claims the same series meanwhile
/// waits, and then reads the number that the first has committed.
namespace torvi::documents {

/// Gives a company made before claims their table, before a transaction that has written needs it.
void prepareSeriesClaims(db::Connection& company);

/// The claim is a row that the transaction inserts and deletes at once: the key stays taken until the
/// transaction ends, so nothing is left behind, not even by a workstation that dies; one that dies holding it
/// is ended by the next that claims, once its lease is stale (`ClaimLease`). The same transaction may claim a
/// series again.
class SeriesClaim {
public:
    /// Waits for a few seconds, then throws, having written nothing, if another workstation holds the series
    /// all that time. `whatIsNumbered` completes "Un'altra postazione sta numerando ...".
    SeriesClaim(db::Transaction& transaction, const QString& series, const QString& whatIsNumbered);
    /// Unless kept, gives the series back at once, and with it all that the transaction did since the claim.
    ~SeriesClaim();
    Q_DISABLE_COPY_MOVE(SeriesClaim)

    /// Once the number is written: the claim then ends with the transaction.
    void keep() { kept_ = true; }

private:
    db::Transaction& transaction_;
    bool hadPendingWrites_;
    bool kept_ = false;
};

} // namespace torvi::documents

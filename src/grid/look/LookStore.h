#pragma once

#include "grid/look/Look.h"
#include "platform/firebird/Transaction.h"
#include "session/windows/WindowPosition.h"

namespace torvi::grid {

inline const QString standardLookTable = "STOASP1";
inline const QString standardPositionTable = "STOPOS1";

/// Whose looks a user wears who has kept none of a grid: the installation's, until the user changes them.
constexpr int installationUser = 0;

/// Picks the rows of one user, situation and project; `keyValues` binds it.
inline const QString whereKey =
    " where CODICEPROGETTO = :project and CODICESITUAZIONE = :situation and CODICEUTENTE = :user";
db::Params keyValues(const WindowKey& key, db::Params others = {});

/// One user's look of one grid in the database. Each operation is a transaction of its own.
class LookStore {
public:
    LookStore(db::Connection& database, const WindowKey& key, const QString& table = standardLookTable);

    /// The user's look, or else the installation's.
    Look read() const;
    void write(const Look& look) const;
    /// Compares only what an operator changes on the grid itself (order, widths and sort), so that a window
    /// left open does not undo the titles and colours given in another.
    void writeIfChanged(const Look& look) const;
    /// With the search dialog's place and options.
    void erase() const;

    /// The other users who keep a look of this grid, in ascending order; the installation is none of them.
    QStringList otherUsers() const;
    /// Fails at once on rows that somebody holds, and then leaves the look as it was.
    void copyFrom(int otherUser) const;

private:
    db::Connection& database_;
    WindowKey key_;
    QString table_;
};

} // namespace torvi::grid

#pragma once

#include "platform/firebird/Connection.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Statement.h"

#include <QStringList>

namespace torvi::db {

namespace client {
struct Snapshot;
}

/// Transaction parameter masks: bit n adds Firebird's parameter number n.
namespace mask {
constexpr int serverDefault = 0;
constexpr int noWait = 132;           ///< concurrency, nowait
constexpr int readCommitted = 163840; ///< read_committed, rec_version
constexpr int readCommittedNoWait = readCommitted | 128;
} // namespace mask

enum class View {
    Fixed,     ///< A unit of work: one view from its first statement to its end.
    PerAction, ///< Lives as long as a window: takes a new view after each `beginFreshView`.
};

/// From now on, every `View::PerAction` transaction without pending writes sees all that is committed.
/// `ui::guarded` calls it before each operator's action and `Companion` after each call; call it yourself
/// only to read, within one action, what a private transaction has just committed.
void beginFreshView();

/// A transaction starts with its first statement, and rolls back unless it is committed. It can be used again
/// after it has ended, with a new view. Ending it never closes a cursor: those that are open read on in the
/// view they were opened in.
class Transaction {
public:
    explicit Transaction(Connection& connection, int parameterMask = mask::noWait, View view = View::Fixed);
    ~Transaction() { rollback(); }
    Q_DISABLE_COPY_MOVE(Transaction)

    Connection& connection() const { return connection_; }
    int parameterMask() const { return mask_; }
    /// Rolls back first.
    void setParameterMask(int parameterMask);
    /// "isc_tpb_concurrency" and the like, in bit order.
    QStringList parameterNames() const;

    bool isActive() const { return active_; }
    bool hasPendingWrites() const { return pendingWrites_; }
    void start();
    void commit();
    void rollback() noexcept;
    /// These leave the transaction active.
    void commitRetaining();
    void rollbackRetaining() noexcept;
    /// Rolls back and starts again, to see what others have committed.
    void restart();

    /// Returns the number of rows changed.
    int execute(const QString& sql, const Params& params = {});
    std::optional<Row> first(const QString& sql, const Params& params = {});
    /// The first field of the first row; null when there is none.
    Value scalar(const QString& sql, const Params& params = {});
    std::vector<Row> all(const QString& sql, const Params& params = {});
    /// The first field of every row.
    QStringList texts(const QString& sql, const Params& params = {});
    /// An open cursor that holds no rows: `for (const db::Record& row : transaction.select(...))`.
    Statement select(const QString& sql, const Params& params = {});

private:
    friend class Statement;

    const std::shared_ptr<client::Snapshot>& snapshot();
    QByteArray parameterBlock() const;

    Connection& connection_;
    int mask_;
    View view_;
    std::shared_ptr<client::Snapshot> snapshot_;
    quint64 viewNumber_ = 0;
    bool active_ = false;
    bool pendingWrites_ = false;
};

} // namespace torvi::db

/*
 * Prepares a statement, binds named values to it, runs it and hands out its rows. The constructor
 * prepares, which also describes the parameters and columns; open binds and executes, next moves
 * through the rows, and the other ways to run are built on these two. State holds the handle, the
 * buffers and, in openOn, the Snapshot that the rows are read in: while that is set, the statement
 * counts as open. A run that may have written sets the transaction's pendingWrites_.
 */
#include "platform/firebird/Statement.h"

#include "platform/firebird/Buffers.h"
#include "platform/firebird/Sql.h"
#include "platform/firebird/Transaction.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"

#include <QHash>
#include <QScopeGuard>

namespace torvi::db {
namespace {

constexpr ISC_STATUS endOfCursor = 100;

// All names are compared exactly before case is ignored: given both a and A, the parameter :A
// takes A, whatever their order.
const Value& valueFor(const QString& name, const Params& params)
{
    // Callers mostly write a name as the statement does, and a plain comparison is the cheaper one.
    for (const Param& param : params) {
        if (param.name == name)
            return param.value;
    }
    for (const Param& param : params) {
        if (param.name.size() == name.size() && param.name.compare(name, Qt::CaseInsensitive) == 0)
            return param.value;
    }
    throw Error(text::format("Manca il valore del parametro \"%s\"", name));
}

} // namespace

// The transaction is held by reference and must outlive the statement; the attachment is shared.
struct Statement::State {
    State(Transaction& on, const QString& text) : transaction(on), sql(text), pieces(splitAtParameters(text))
    {
    }

    ~State()
    {
        // A statement's handle ends with its attachment, so it is dropped only while that one is
        // still attached.
        if (handle && attachment->handle)
            isc_dsql_free_statement(client::Status(), &handle, DSQL_drop);
    }

    QByteArray serverText() const
    {
        QString text = pieces.texts.first();
        for (qsizetype index = 0; index < pieces.parameters.size(); ++index) {
            // With varchar(50) noted for its parameter, x = :A goes out as x = cast(? as
            // varchar(50)); without a cast it is x = ?.
            const QString type = casts.value(index);
            text += (type.isEmpty() ? "?" : "cast(? as " + type + ")") + pieces.texts[index + 1];
        }
        return text::toWindows1252(text);
    }

    QByteArray info(char item)
    {
        QByteArray answer(64, '\0');
        client::Status status;
        isc_dsql_sql_info(status, &handle, 1, &item, static_cast<short>(answer.size()), answer.data());
        status.check(sql);
        return answer;
    }

    // The answer is a list of (tag, two-byte length, count) after a three-byte header.
    int changedRows()
    {
        const QByteArray answer = info(isc_info_sql_records);
        if (answer[0] != isc_info_sql_records)
            return 0;
        int changed = 0;
        for (const char* item = answer.constData() + 3; *item != isc_info_end;) {
            const auto length = static_cast<short>(isc_vax_integer(item + 1, 2));
            // Rows that were only read are reported as well, and stay out of the sum.
            if (*item != isc_info_req_select_count)
                changed += isc_vax_integer(item + 3, length);
            item += 3 + length;
        }
        return changed;
    }

    bool isCursor() const
    {
        return kind == isc_info_sql_stmt_select || kind == isc_info_sql_stmt_select_for_upd;
    }

    bool changesOnlyRows() const
    {
        return kind == isc_info_sql_stmt_insert || kind == isc_info_sql_stmt_update ||
               kind == isc_info_sql_stmt_delete;
    }

    Transaction& transaction;
    QString sql;
    SqlPieces pieces;
    QHash<qsizetype, QString> casts;
    Params bound;

    std::shared_ptr<client::Attachment> attachment;
    isc_stmt_handle handle = 0;
    int kind = 0;
    /// A cursor that locks its rows, or a block that writes as it is read, leaves work to commit.
    bool cursorWrites = false;
    /// An insert of values, not of a query's rows, has written its row once it has run.
    bool insertsOneRow = false;
    client::InputBuffer input;
    client::OutputBuffer output;

    std::shared_ptr<client::Snapshot> openOn;
    bool singleRowAhead = false;
    std::optional<int> changed; ///< Unknown until asked, where nothing else needs it.
};

Statement::Statement(Transaction& transaction, const QString& sql)
    : state_(std::make_unique<State>(transaction, sql))
{
    prepare();
}

// Defaulted here because State is incomplete in the header.
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

Statement::~Statement()
{
    // A statement that was moved from has no state, which close would dereference.
    if (state_)
        close();
}

const QString& Statement::sql() const
{
    return state_->sql;
}

Transaction& Statement::transaction() const
{
    return state_->transaction;
}

const Params& Statement::boundValues() const
{
    return state_->bound;
}

void Statement::prepare()
{
    State& state = *state_;
    client::Snapshot& snapshot = *state.transaction.snapshot();
    client::Status status;
    // The first preparation, or one on another attachment, needs a new handle. Otherwise the same
    // handle is prepared again, as when a cast has been added.
    if (state.attachment != snapshot.attachment) {
        state.attachment = snapshot.attachment;
        state.handle = 0;
        isc_dsql_allocate_statement(status, &state.attachment->handle, &state.handle);
        status.check(state.sql);
    }
    isc_dsql_prepare(status, &snapshot.handle, &state.handle, 0, state.serverText(), SQL_DIALECT_V6, nullptr);
    status.check(state.sql);
    state.kind = isc_vax_integer(state.info(isc_info_sql_stmt_type).constData() + 3, 4);
    state.cursorWrites = state.sql.contains(u"with lock", Qt::CaseInsensitive) ||
                         state.sql.trimmed().startsWith(u"execute block", Qt::CaseInsensitive);
    // The word select anywhere, even inside a literal, makes this false. That only costs a
    // question to the server: open then counts the rows where it has to know.
    state.insertsOneRow =
        state.kind == isc_info_sql_stmt_insert && !state.sql.contains(u"select", Qt::CaseInsensitive);
    state.input.describe(&state.handle);
    // The server also counts a bare ? in the text, which has no name among the pieces.
    if (state.input.count() != state.pieces.parameters.size())
        throw Error("L'istruzione contiene un parametro senza nome");
    fields_ = std::make_shared<const Fields>(state.output.describe(&state.handle));
}

Statement& Statement::open(const Params& params)
{
    close();
    State& state = *state_;
    const QStringList& names = state.pieces.parameters;
    state.bound = params;

    // A missing value throws here, before anything is bound or run.
    std::vector<const Value*> values;
    values.reserve(names.size());
    for (const QString& name : names)
        values.push_back(&valueFor(name, params));

    // The server types a parameter after the column beside it and would refuse a larger value even in a
    // comparison. A cast lets the comparison run, while storing the value still fails.
    bool mustPrepare = state.attachment != state.transaction.snapshot()->attachment;
    for (int index = 0; index < names.size(); ++index) {
        if (const QString type = state.input.widerTypeFor(index, *values[index]); !type.isEmpty()) {
            // Casts are not removed after the run, so later runs keep the wider type.
            state.casts[index] = type;
            mustPrepare = true;
        }
    }
    if (mustPrepare)
        prepare();

    const auto snapshot = state.transaction.snapshot();
    // Has to follow prepare, which describes the input buffer anew.
    for (int index = 0; index < names.size(); ++index)
        state.input.write(index, *values[index], *snapshot);

    // An insert with a returning clause, for one, is not a cursor: its row arrives with the
    // execution, and next does not fetch it.
    const bool singleRow = !state.isCursor() && !fields_->empty();
    client::Status status;
    isc_dsql_execute2(status, &snapshot->handle, &state.handle, SQLDA_VERSION1, state.input.data(),
                      singleRow ? state.output.data() : nullptr);
    status.check(state.sql);

    // Whether an update or a delete has written anything needs its count, while the transaction has not
    // written yet; any other statement that runs writes, and counts only when asked.
    const bool mustCount =
        state.changesOnlyRows() && !state.insertsOneRow && !state.transaction.pendingWrites_;
    state.changed = mustCount ? state.changedRows() : std::optional<int>();
    // An update that finds no row has changed 0 and leaves the flag alone. One that was not
    // counted has no value here, which compares as false; the flag was set before it ran.
    if (state.isCursor() ? state.cursorWrites
                         : state.changed > 0 || state.insertsOneRow || !state.changesOnlyRows())
        state.transaction.pendingWrites_ = true;
    state.singleRowAhead = singleRow;
    if (singleRow || state.isCursor())
        state.openOn = snapshot;
    return *this;
}

bool Statement::next()
{
    State& state = *state_;
    if (!state.openOn)
        return false;
    if (state.isCursor()) {
        client::Status status;
        const ISC_STATUS outcome = isc_dsql_fetch(status, &state.handle, SQLDA_VERSION1, state.output.data());
        if (outcome == 0)
            return true;
        if (outcome != endOfCursor) {
            // The check throws first and the guard closes the cursor as the error leaves. The
            // error is intact, since close uses a status of its own.
            const auto closing = qScopeGuard([this] { close(); });
            status.check(state.sql);
        }
    } else if (std::exchange(state.singleRowAhead, false)) {
        // The row is already in the output buffer: the first call hands it over, and the second
        // falls through to close.
        return true;
    }
    close();
    return false;
}

bool Statement::next(Values& values)
{
    if (!next())
        return false;
    for (int index = 0; index < std::ssize(values); ++index)
        values[index] = valueAt(index);
    return true;
}

void Statement::close() noexcept
{
    State& state = *state_;
    // DSQL_close ends the cursor but keeps the statement prepared for another run. It comes before
    // the reset, which may let go of the transaction's last holder and so roll it back.
    if (state.openOn && state.openOn->handle && state.isCursor())
        isc_dsql_free_statement(client::Status(), &state.handle, DSQL_close);
    state.openOn.reset();
}

Value Statement::valueAt(int index) const
{
    // Once closed, a field reads as a default Value, not as what the buffer last held.
    return state_->openOn ? state_->output.read(index, *state_->openOn) : Value();
}

Row Statement::row() const
{
    // Copied out, because the next fetch writes into the same buffer.
    Values values;
    values.reserve(fields_->size());
    for (int index = 0; index < fieldCount(); ++index)
        values.push_back(valueAt(index));
    return {fields_, std::move(values)};
}

void Statement::run(const Params& params)
{
    open(params);
    // Reading to the end matters for a block that writes as it is read, and it closes the
    // statement.
    while (next()) {
    }
}

int Statement::execute(const Params& params)
{
    run(params);
    State& state = *state_;
    // Asked after the rows have been read, and only if open did not need the count. A cursor gives
    // 0 without asking, even when it is a block that wrote.
    if (!state.changed)
        state.changed = state.isCursor() ? 0 : state.changedRows();
    return *state.changed;
}

std::optional<Row> Statement::first(const Params& params)
{
    const auto result = open(params).next() ? std::optional(row()) : std::nullopt;
    // Comes after the row is copied, and ends a cursor that may have more rows to give.
    close();
    return result;
}

Value Statement::scalar(const Params& params)
{
    const auto found = first(params);
    // Without a row the result is a default Value; further rows and columns are ignored.
    return found ? found->value(0) : Value();
}

std::vector<Row> Statement::all(const Params& params)
{
    std::vector<Row> rows;
    // The call to next that returns false also closes the statement.
    for (open(params); next();)
        rows.push_back(row());
    return rows;
}

} // namespace torvi::db

/*
 * Keeps fetched rows in `rows_` and shows them through `visible_`, the positions of the rows on
 * show; `current_` counts within `visible_`, not `rows_`. Rows come on demand from the derived
 * class through `fetchRow`, until it returns false or throws. An edit is made on the copy
 * `edited_` and reaches `rows_` in `post`, once the derived class has written it. Opening,
 * closing, filtering, sorting and removing rebuild the view through `showFrom`, between
 * `aboutToReset` and `wasReset`.
 */
#include "platform/dataset/Dataset.h"

#include "platform/Error.h"

#include <QScopeGuard>

#include <algorithm>
#include <climits>

namespace torvi::db {
namespace {

// Lets a filter read a stored row as a `Record`. It holds references only, so a filter must not
// keep it after the call.
class RowView final : public Record {
public:
    RowView(const Fields& fields, const Values& values) : fields_(fields), values_(values) {}
    const Fields& fields() const override { return fields_; }

private:
    Value valueAt(int index) const override { return values_[index]; }

    const Fields& fields_;
    const Values& values_;
};

void run(const std::function<void()>& step)
{
    if (step)
        step();
}

} // namespace

void Dataset::open()
{
    if (isOpen())
        return;
    run(beforeOpen);
    Fields fields = openSource();
    // The first row is fetched here, so this can fail with the source already open. The source is
    // then closed and the rows forgotten, which also clears the stored failure. An error from
    // `afterOpen` comes later and leaves the dataset open.
    try {
        showFrom(0, [&] {
            fields_ = std::move(fields);
            state_ = State::Browsing;
            exhausted_ = false;
        });
    } catch (...) {
        closeSource();
        state_ = State::Closed;
        forgetRows();
        throw;
    }
    run(afterOpen);
}

void Dataset::close()
{
    if (!isOpen())
        return;
    // A pending edit is dropped, not posted. `beforeClose` can still post it, since the source is
    // open until the next step.
    run(beforeClose);
    closeSource();
    state_ = State::Closed;
    forgetRows();
}

void Dataset::forgetRows()
{
    showFrom(0, [this] {
        rows_.clear();
        fetchFailure_ = nullptr;
        // Keeps `showFrom` from fetching again, as the source may be closed by now.
        exhausted_ = true;
        if (isEditing())
            state_ = State::Browsing;
    });
}

void Dataset::showFrom(int row, const std::function<void()>& change)
{
    emit aboutToReset();
    {
        // The guard sends `wasReset` even when `change` or a fetch throws, so that each
        // `aboutToReset` gets its match. The inner block makes it fire before `currentRowChanged`.
        const auto announce = qScopeGuard([this] { emit wasReset(); });
        current_ = -1;
        eof_ = true;
        visible_.clear();
        change();
        for (int index = 0; index < std::ssize(rows_); ++index) {
            if (accepts(rows_[index]))
                visible_.push_back(index);
        }
        fetchSilently(row + 1);
        // With the last of three rows removed, `row` is 2 and two rows remain: the current one
        // becomes 1, and 1 < 2 sets `eof_`.
        current_ = std::min(row, fetchedRows() - 1);
        eof_ = current_ < row;
    }
    emit currentRowChanged(current_);
}

void Dataset::requireOpen() const
{
    if (!isOpen())
        throw Error("Operazione impossibile: la tabella è chiusa");
}

void Dataset::finishEditing()
{
    requireOpen();
    if (isEditing())
        post();
}

bool Dataset::accepts(const StoredRow& row) const
{
    return !filter_ || filter_(RowView(fields_, row.values));
}

void Dataset::fetchSilently(int rows)
{
    // `rows` counts accepted rows, so a strict filter may read many more from the source. Refused
    // rows are stored too, for a later filter to show.
    while (!exhausted_ && fetchedRows() < (forwardOnly_ ? 1 : rows)) {
        StoredRow row{Values(fields_.size())};
        try {
            exhausted_ = !fetchRow(row);
        } catch (...) {
            exhausted_ = true;
            fetchFailure_ = std::current_exception();
            throw;
        }
        if (exhausted_)
            return;
        if (accepts(row))
            visible_.push_back(static_cast<int>(rows_.size()));
        rows_.push_back(std::move(row));
    }
}

void Dataset::fetchUpTo(int rows)
{
    if (fetchFailure_ && rows > fetchedRows())
        std::rethrow_exception(fetchFailure_);
    // Runs on a throw as well, so rows that arrived before a failure are still announced.
    const auto announce = qScopeGuard([this, before = fetchedRows()] {
        if (fetchedRows() > before)
            emit rowsAdded();
    });
    fetchSilently(rows);
}

int Dataset::rowCount()
{
    fetchUpTo(INT_MAX);
    return fetchedRows();
}

void Dataset::setCurrent(int row)
{
    eof_ = row < 0;
    if (std::exchange(current_, row) != row)
        emit currentRowChanged(row);
}

void Dataset::moveTo(int row)
{
    finishEditing();
    if (forwardOnly_) {
        // Moving to the row already current is allowed, so a loop may start with `first()` right
        // after opening.
        if (row != current_ && !isEmpty())
            throw Error("Operazione impossibile: la tabella si legge solo in avanti");
        return;
    }
    fetchUpTo(std::max(row, 0) + 1);
    setCurrent(std::min(std::max(row, 0), fetchedRows() - 1));
}

void Dataset::next()
{
    if (!forwardOnly_) {
        // Posting comes before counting, because a newly inserted row becomes the current one.
        finishEditing();
        const int wanted = current_ + 1;
        moveTo(wanted);
        // Must follow `moveTo`, which resets `eof_`. On row 4 of 0 to 4, `wanted` is 5, the move
        // stops at 4, and the end is reached.
        eof_ = current_ < wanted;
    } else if (!eof_) {
        // Each row overwrites the single one on show, while `current_` goes on counting. A false
        // `eof_` guarantees that there is one.
        StoredRow& row = rows_[visible_.front()];
        do
            eof_ = exhausted_ = !fetchRow(row);
        while (!eof_ && !accepts(row));
        current_ += eof_ ? 0 : 1;
    }
}

bool Dataset::locate(const Params& keys, Qt::CaseSensitivity sensitivity)
{
    finishEditing();
    std::vector<std::pair<int, Value>> wanted;
    for (const Param& key : keys) {
        const int index = FieldKey(key.name).in(fields_);
        // Converted once to the field's type, so that `compare` meets like with like.
        wanted.emplace_back(index, fields_[index].convert(key.value));
    }
    // Fetches one more row at a time, so a match leaves the rest unfetched. With no keys the first
    // row matches.
    for (int row = 0; fetchUpTo(row + 1), row < fetchedRows(); ++row) {
        const auto matches = [&](const auto& key) {
            return compare(cell(row, key.first), key.second, sensitivity) == 0;
        };
        if (std::ranges::all_of(wanted, matches)) {
            setCurrent(row);
            return true;
        }
    }
    return false;
}

const Value& Dataset::cell(int row, int field) const
{
    return (state_ == State::Editing && row == current_ ? edited_ : rows_[visible_.at(row)]).values.at(field);
}

Value Dataset::valueAt(int index) const
{
    if (isEditing())
        return edited_.values[index];
    // When reading forward only, `current_` is a running count and the one visible row stays at 0.
    return current_ < 0 ? Value() : rows_[visible_[forwardOnly_ ? 0 : current_]].values[index];
}

void Dataset::setFilter(Filter filter)
{
    // `finishEditing` would throw on a closed dataset, where a filter may be set before opening.
    if (isEditing())
        post();
    showFrom(0, [&] { filter_ = std::move(filter); });
}

void Dataset::sortBy(const QStringList& fieldNames, Qt::SortOrder order, Qt::CaseSensitivity sensitivity)
{
    finishEditing();
    std::vector<int> keys;
    for (const QString& name : fieldNames)
        keys.push_back(FieldKey(name).in(fields_));
    const auto precedes = [&](const StoredRow& left, const StoredRow& right) {
        for (const int key : keys) {
            // The first key that differs decides. Rows equal on all keys keep their order, in
            // either direction.
            if (const int outcome = compare(left.values[key], right.values[key], sensitivity))
                return (outcome < 0) == (order == Qt::AscendingOrder);
        }
        return false;
    };
    // Rows fetched after the sort would land unsorted at the end.
    rowCount();
    showFrom(0, [&] { std::ranges::stable_sort(rows_, precedes); });
}

void Dataset::edit()
{
    requireOpen();
    if (isEditing())
        return;
    if (isEmpty())
        return append();
    edited_ = rows_[visible_.at(current_)];
    state_ = State::Editing;
}

void Dataset::append()
{
    finishEditing();
    // The new row is stored last, so the others must have arrived first.
    rowCount();
    edited_ = {Values(fields_.size())};
    state_ = State::Inserting;
}

void Dataset::set(FieldKey key, const Value& value)
{
    if (!isEditing())
        throw Error("Operazione impossibile: la riga non è in modifica");
    const int index = key.in(fields_);
    edited_.values[index] = fitted(fields_[index], value);
    if (state_ == State::Editing)
        emit rowChanged(current_);
}

void Dataset::post()
{
    if (state_ == State::Editing) {
        StoredRow& stored = rows_[visible_[current_]];
        // The source is written before the stored row changes: if it throws, the edit stays
        // pending, to be corrected or cancelled.
        modifyRow(stored, edited_);
        stored = std::move(edited_);
        state_ = State::Browsing;
        emit rowChanged(current_);
    } else if (state_ == State::Inserting) {
        insertRow(edited_);
        // The filter is not asked, so a posted row stays visible until the next reset.
        visible_.push_back(static_cast<int>(rows_.size()));
        rows_.push_back(std::move(edited_));
        state_ = State::Browsing;
        emit rowsAdded();
        setCurrent(fetchedRows() - 1);
    }
}

void Dataset::cancel()
{
    if (isEditing() && std::exchange(state_, State::Browsing) == State::Editing)
        emit rowChanged(current_);
}

void Dataset::remove()
{
    requireOpen();
    // Read before `cancel`, which puts the state back to browsing.
    const bool onlyUnposted = state_ == State::Inserting;
    cancel();
    if (onlyUnposted)
        return;
    if (isEmpty())
        throw Error("Operazione impossibile: la tabella è vuota");
    const int position = visible_.at(current_);
    deleteRow(rows_[position]);
    // The same index now belongs to the row that followed.
    showFrom(current_, [&] { rows_.erase(rows_.begin() + position); });
}

void Dataset::setAll(const Params& values)
{
    // A failed `set` or `post` drops the whole edit, including changes pending before `updateRow`
    // was called.
    auto undo = qScopeGuard([this] { cancel(); });
    for (const Param& value : values)
        set(value.name, value.value);
    post();
    undo.dismiss();
}

void Dataset::appendRow(const Params& values)
{
    append();
    setAll(values);
}

void Dataset::updateRow(const Params& values)
{
    edit();
    setAll(values);
}

Value Dataset::cutToSize(const Field& field, const Value& value)
{
    if (field.type == FieldType::Text && field.size > 0 && !value.isNull())
        return value.text().left(field.size);
    return field.convert(value);
}

Params Dataset::named(const Values& values, const QString& prefix) const
{
    Params params;
    for (size_t index = 0; index < values.size(); ++index)
        params.push_back({prefix + fields_[index].name, values[index]});
    return params;
}

} // namespace torvi::db

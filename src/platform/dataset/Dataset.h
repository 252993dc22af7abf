#pragma once

#include "platform/data/Record.h"

#include <QObject>
#include <QStringList>

#include <exception>
#include <functional>

namespace torvi::db {

/// Rows with a current one, fetched as they are needed and edited one at a time. Its kinds are
/// `QueryDataset`, `TableDataset`, `MemoryDataset` and `TableFile`.
///
///     for (rows.first(); !rows.eof(); rows.next())
///         total += rows.number("IMPORTO");
class Dataset : public QObject, public Record {
    Q_OBJECT

public:
    enum class State { Closed, Browsing, Editing, Inserting };
    using Filter = std::function<bool(const Record&)>;

    /// Run as steps of `open` and `close`, so, unlike slots, they may throw.
    std::function<void()> beforeOpen, afterOpen, beforeClose;
    /// The owner's to use.
    int tag = 0;

    void open();
    void close();
    State state() const { return state_; }
    bool isOpen() const { return state_ != State::Closed; }
    bool isEditing() const { return state_ == State::Editing || state_ == State::Inserting; }
    const Fields& fields() const override { return fields_; }

    /// Set before opening: only the current row is held, and `next` is the only move.
    void setForwardOnly(bool forwardOnly) { forwardOnly_ = forwardOnly; }

    // Every move posts a pending edit first.
    bool isEmpty() const { return visible_.empty(); }
    bool eof() const { return eof_; }
    /// From 0; -1 when there is none.
    int currentRow() const { return current_; }
    void first() { moveTo(0); }
    void next();
    void prior() { moveTo(current_ - 1); }
    void last() { moveTo(rowCount() - 1); }
    /// Stops at the first or the last row.
    void moveTo(int row);
    /// Moves to the first row that holds all the values, or stays where it is.
    bool locate(const Params& keys, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

    /// Fetches every row.
    int rowCount();
    int fetchedRows() const { return static_cast<int>(visible_.size()); }
    bool isFullyFetched() const { return exhausted_; }
    /// Once a row has failed to arrive, whatever needs it or a later one throws again, until a reopening: the
    /// rows before it never pass for all of them.
    void fetchUpTo(int rows);
    /// A value of a fetched row, without moving.
    const Value& cell(int row, int field) const;

    /// Hides the rows that the filter refuses, and moves to the first; an empty filter shows all.
    void setFilter(Filter filter);
    /// Fetches every row, sorts them here and moves to the first.
    void sortBy(const QStringList& fieldNames, Qt::SortOrder order = Qt::AscendingOrder,
                Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

    /// Does nothing while a row is already being edited or inserted.
    void edit();
    void append();
    void set(FieldKey key, const Value& value);
    void post();
    void cancel();
    void remove();
    /// `append` or `edit`, `set` and `post` in one step.
    void appendRow(const Params& values);
    void updateRow(const Params& values);

signals:
    void aboutToReset();
    /// Opened, closed, filtered or sorted, or a row was removed.
    void wasReset();
    void rowsAdded();
    void rowChanged(int row);
    void currentRowChanged(int row);

protected:
    struct StoredRow {
        Values values;
        qint64 id = 0; ///< The source's to use.
    };

    virtual Fields openSource() = 0;
    virtual void closeSource() noexcept {}
    /// Fills the row, whose values are already as many as the fields; false after the last.
    virtual bool fetchRow(StoredRow& row) = 0;
    virtual void insertRow(StoredRow& row) = 0;
    virtual void modifyRow(const StoredRow& old, const StoredRow& row) = 0;
    virtual void deleteRow(const StoredRow& row) = 0;
    /// A field's value as this kind keeps it.
    virtual Value fitted(const Field& field, const Value& value) const { return field.convert(value); }

    /// For kinds that, like a fixed record, keep only the characters that fit.
    static Value cutToSize(const Field& field, const Value& value);
    Params named(const Values& values, const QString& prefix = {}) const;
    void forgetRows();

private:
    Value valueAt(int index) const override;
    void requireOpen() const;
    void finishEditing();
    bool accepts(const StoredRow& row) const;
    void fetchSilently(int rows);
    void showFrom(int row, const std::function<void()>& change);
    void setCurrent(int row);
    void setAll(const Params& values);

    Fields fields_;
    std::vector<StoredRow> rows_;
    std::vector<int> visible_; ///< Positions in rows_ of the rows that the filter accepts.
    StoredRow edited_;
    Filter filter_;
    std::exception_ptr fetchFailure_;
    State state_ = State::Closed;
    int current_ = -1;
    bool eof_ = true;
    bool exhausted_ = true;
    bool forwardOnly_ = false;
};

} // namespace torvi::db

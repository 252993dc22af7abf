#pragma once

#include "platform/data/Record.h"

#include <iterator>

namespace torvi::db {

class Transaction;

/// A prepared statement, to run as often as needed; while it is open, it is also its current row.
///
/// Parameters are written `:name`. Each needs a value, and values that no parameter names are ignored.
/// A value larger than the column it is compared with finds nothing; storing it raises.
class Statement final : public Record {
public:
    /// Prepares and describes without running: `fields` is ready at once.
    Statement(Transaction& transaction, const QString& sql);
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement() override;

    const QString& sql() const;
    Transaction& transaction() const;
    const Fields& fields() const override { return *fields_; }
    /// The values of the last run.
    const Params& boundValues() const;

    /// Returns the number of rows changed.
    int execute(const Params& params = {});
    /// Runs it for its writes alone, without asking the server how many rows they were.
    void run(const Params& params = {});
    std::optional<Row> first(const Params& params = {});
    Value scalar(const Params& params = {});
    std::vector<Row> all(const Params& params = {});

    /// Runs the statement and stands before its first row.
    Statement& open(const Params& params = {});
    /// False after the last row, which also closes the cursor.
    bool next();
    /// Also copies the row into the values, which must be as many as the fields.
    bool next(Values& values);
    void close() noexcept;
    Row row() const;

    struct Iterator {
        const Record& operator*() const { return *statement; }
        void operator++() { hasRow = statement->next(); }
        bool operator==(std::default_sentinel_t) const { return !hasRow; }

        Statement* statement;
        bool hasRow;
    };
    Iterator begin() { return {this, next()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    struct State;

    Value valueAt(int index) const override;
    void prepare();

    std::unique_ptr<State> state_;
    std::shared_ptr<const Fields> fields_;
};

} // namespace torvi::db

#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/firebird/Transaction.h"
#include "query/engine/Look.h"

namespace torvi::query {

/// The answer to a query: read-only rows, fetched as they are needed, and their look.
class AnswerSet : public db::Dataset {
public:
    explicit AnswerSet(db::Transaction& transaction) : transaction_(transaction) {}

    /// Opens the statement, unordered and in the base look. A column that the last answer had in the same
    /// place keeps its code. When it throws, the answer is closed.
    void run(const QStringList& lines);
    /// Shows the rows of a work table, which are the statement's followed by computed columns.
    void present(std::unique_ptr<db::Dataset> workTable);
    /// Orders the rows as the codes of the look say, by rewriting the statement. When the server refuses,
    /// this throws and the rows stay as they were.
    void applyOrdering();
    /// Reads the rows again, in the base look. The codes stay.
    void refresh();

    db::Transaction& transaction() const { return transaction_; }
    /// With its ordering: running it again gives these rows, less the computed columns.
    QStringList statement() const { return lines_ + orderBy_; }
    bool hasComputedColumns() const { return workTable_ != nullptr; }
    /// Every row and field again, open and to be read forward only: for answers of any size.
    std::unique_ptr<db::Dataset> reread();

    Look look;

private:
    db::Fields openSource() override;
    void closeSource() noexcept override { cursor_.reset(); }
    bool fetchRow(StoredRow& row) override;
    void insertRow(StoredRow&) override { refuseChange(); }
    void modifyRow(const StoredRow&, const StoredRow&) override { refuseChange(); }
    void deleteRow(const StoredRow&) override { refuseChange(); }

    [[noreturn]] static void refuseChange();
    void reopen();
    void resetLook();

    db::Transaction& transaction_;
    QStringList lines_;
    QStringList orderBy_;
    std::optional<db::Statement> cursor_;
    std::unique_ptr<db::Dataset> workTable_;
};

} // namespace torvi::query

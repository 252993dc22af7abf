#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/firebird/Transaction.h"

namespace torvi::db {

/// The statements that write a query's edits. `:FIELD` is a field's new value, `:OLD_FIELD` the one read.
struct UpdateSql {
    QStringList modify;
    QStringList insert;
    QStringList remove;
};

/// The rows of a select. Edits run on its transaction, which the owner commits.
class QueryDataset : public Dataset {
    Q_OBJECT

public:
    explicit QueryDataset(Transaction& transaction, const QString& statement = {}, Params values = {});

    Transaction& transaction() const { return transaction_; }
    QString sqlText() const { return sql.join(u'\n'); }

    /// Read at each opening.
    QStringList sql;
    Params params;
    UpdateSql updateSql;

protected:
    Fields openSource() override;
    void closeSource() noexcept override { cursor_.reset(); }
    bool fetchRow(StoredRow& row) override { return cursor_->next(row.values); }
    void insertRow(StoredRow& row) override;
    void modifyRow(const StoredRow& old, const StoredRow& row) override;
    void deleteRow(const StoredRow& row) override;

private:
    void write(const QStringList& statement, const Values& old, const Values& values);

    Transaction& transaction_;
    std::optional<Statement> cursor_;
};

} // namespace torvi::db

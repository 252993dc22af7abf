#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/firebird/Transaction.h"

namespace torvi::db {

/// Every row of a database table. Edits run on its transaction, which the owner commits.
class TableDataset : public Dataset {
    Q_OBJECT

public:
    TableDataset(Transaction& transaction, const QString& tableName);

    Transaction& transaction() const { return transaction_; }
    /// As the catalogue stores it.
    const QString& tableName() const { return tableName_; }

    const QStringList& indexFieldNames() const { return order_; }
    /// Orders the rows by these fields, on the server. An open table is read again, without its open and
    /// close steps.
    void setIndexFieldNames(const QStringList& fieldNames);
    void emptyTable();

private:
    Fields openSource() override;
    void closeSource() noexcept override { cursor_.reset(); }
    bool fetchRow(StoredRow& row) override { return cursor_->next(row.values); }
    void insertRow(StoredRow& row) override;
    void modifyRow(const StoredRow& old, const StoredRow& row) override;
    void deleteRow(const StoredRow& row) override;
    void changeRow(const QString& statement, Params params, const StoredRow& row);

    Transaction& transaction_;
    QString quotedTable_;
    QString tableName_;
    QStringList order_;
    std::optional<Statement> cursor_;
};

} // namespace torvi::db

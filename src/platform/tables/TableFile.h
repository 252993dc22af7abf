#pragma once

#include "platform/dataset/Dataset.h"

namespace torvi::db {

/// A table kept in a file of its own (`*.DB`, an SQLite database). Each post is written at once.
/// While it is open the file is locked: against everybody when `Exclusive`, else against exclusive openers.
class TableFile : public Dataset {
    Q_OBJECT

public:
    explicit TableFile(QString folder = {}, QString fileName = {});
    ~TableFile() override;

    /// Read at each opening.
    QString DatabaseName; ///< The folder.
    QString TableName;    ///< The file's name.
    bool Exclusive = false;

    QString path() const;
    bool exists() const;
    /// Makes the file, and its folder, in place of a table that nobody has open; it is left closed.
    /// Rows are read in the order of the key, which is unique; without one, in the order of insertion.
    void createTable(const Fields& fields, const QStringList& key = {});
    void emptyTable();
    void deleteTable();

    /// Writes everything that the work posts in one go, or nothing when it throws.
    void inBatch(const std::function<void()>& work);
    /// Appends the rows from the source's current one to its end, in one batch, holding none of them: for
    /// copies of any size. The table is left closed.
    void appendEvery(Dataset& source);

private:
    class Store;

    Fields openSource() override;
    void closeSource() noexcept override;
    bool fetchRow(StoredRow& row) override;
    void insertRow(StoredRow& row) override;
    void modifyRow(const StoredRow& old, const StoredRow& row) override;
    void deleteRow(const StoredRow& row) override;
    Value fitted(const Field& field, const Value& value) const override { return cutToSize(field, value); }

    std::unique_ptr<Store> store_;
    std::vector<Values> unread_; ///< In reverse order, each ending with its row id.
};

} // namespace torvi::db

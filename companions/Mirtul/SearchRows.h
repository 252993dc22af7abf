#pragma once

#include "platform/dataset/QueryDataset.h"
#include "session/search/QZVFinestre.h"

namespace torvi::mirtul {

/// The rows that a search lists. Its columns are the searchable fields, each followed by its description if
/// it has one, and then the other fields that the request names.
class SearchRows {
public:
    struct Column {
        QString name; ///< Empty for a description.
        QString title;
        QString expression;
    };

    /// Throws when the request names a table or a field that does not exist.
    SearchRows(db::Connection& database, const TQZVRicerca& search);

    db::Dataset& dataset() { return rows_; }
    const std::vector<Column>& columns() const { return columns_; }
    int columnOf(const QString& fieldName) const;

    /// Lists the rows that match what was typed for each searchable field: those that contain the text, or,
    /// for a date, that fall on the day. An unfinished date does not restrict.
    void show(const QStringList& typed, int orderColumn, Qt::SortOrder order);
    void moveToStartingRow();
    /// Among rows that merely contain what was typed, to the first that holds just that, if there is one.
    void moveToExactRow(const QStringList& typed);
    /// The returned fields of the current row, joined by ';'.
    QString result() const;

private:
    const db::Field& field(const QString& name) const;
    QString columnSql(const QString& name) const;
    void addColumn(const QString& name, const QString& title);
    void addDescription(const TQZVCampoRic& of);
    QString filterCondition();
    QString inList(QString values);
    QString typedCondition(const QString& name, const QString& typed);
    QString parameter(const db::Value& value);
    void moveToFirstRowWith(const std::vector<TQZVCampoPosList::Entry>& values,
                            Qt::CaseSensitivity sensitivity);

    const TQZVRicerca& search_;
    db::Transaction transaction_;
    db::Fields fields_;
    std::vector<Column> columns_;
    db::QueryDataset rows_{transaction_};
};

} // namespace torvi::mirtul

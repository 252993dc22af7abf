/*
 * Reads a whole table and builds the SQL of each edit from the row itself. Inserts leave out null
 * columns and updates leave out unchanged ones, with values bound through `addParameter`. Updates
 * and deletes both find their row in `changeRow`. Everything runs on the transaction passed in,
 * which is not committed here.
 */
#include "platform/dataset/TableDataset.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"

#include <QScopedValueRollback>

namespace torvi::db {
namespace {

/// Adds the value under a name of its own, since a column's name may not be usable as a parameter's.
QString addParameter(Params& params, const Value& value)
{
    params.push_back({text::format("p%d", params.size()), value});
    return u':' + params.back().name;
}

} // namespace

TableDataset::TableDataset(Transaction& transaction, const QString& tableName)
    : transaction_(transaction), quotedTable_(quotedName(tableName)),
      tableName_(quotedTable_.sliced(1, quotedTable_.size() - 2))
{
}

void TableDataset::setIndexFieldNames(const QStringList& fieldNames)
{
    // On a closed dataset the new order is only stored, for the next opening to use.
    if (std::exchange(order_, fieldNames) == fieldNames || !isOpen())
        return;
    // Closing would drop a pending edit, so it is written first.
    post();
    // The owner's steps are emptied while the rows are read again, and come back at the end of the
    // scope, even after a throw.
    const QScopedValueRollback<std::function<void()>> before(beforeOpen, {}), after(afterOpen, {}),
        closing(beforeClose, {});
    close();
    open();
}

void TableDataset::emptyTable()
{
    transaction_.execute("delete from " + quotedTable_);
    forgetRows();
}

Fields TableDataset::openSource()
{
    QStringList order;
    for (const QString& name : order_)
        order << quotedName(name);
    cursor_.emplace(transaction_.select("select * from " + quotedTable_ +
                                        (order.isEmpty() ? "" : " order by " + order.join(", "))));
    return cursor_->fields();
}

void TableDataset::insertRow(StoredRow& row)
{
    // Columns left empty keep their defaults.
    QStringList columns, markers;
    Params params;
    for (int index = 0; index < fieldCount(); ++index) {
        // The first column is always named, so that a row of nulls still gives a valid column
        // list.
        if (!row.values[index].isNull() || index == 0) {
            columns << quotedExactName(fields()[index].name);
            markers << addParameter(params, row.values[index]);
        }
    }
    transaction_.execute(
        text::format("insert into %s (%s) values (%s)", quotedTable_, columns.join(", "), markers.join(", ")),
        params);
}

void TableDataset::modifyRow(const StoredRow& old, const StoredRow& row)
{
    QStringList assignments;
    Params params;
    for (int index = 0; index < fieldCount(); ++index) {
        // Unchanged columns are left out, and with no change at all no statement runs.
        if (row.values[index] != old.values[index])
            assignments << quotedExactName(fields()[index].name) + " = " +
                               addParameter(params, row.values[index]);
    }
    if (!assignments.isEmpty())
        changeRow("update " + quotedTable_ + " set " + assignments.join(", "), params, old);
}

void TableDataset::deleteRow(const StoredRow& row)
{
    changeRow("delete from " + quotedTable_, {}, row);
}

void TableDataset::changeRow(const QString& statement, Params params, const StoredRow& row)
{
    // Without a primary key, the row is one of those that hold the same values.
    const QStringList key = catalogue::primaryKey(transaction_, tableName_);
    QStringList conditions;
    for (int index = 0; index < fieldCount(); ++index) {
        const Field& field = fields()[index];
        // "is not distinct from" also matches null with null, which "=" would not. Numbering goes
        // on from the parameters already there: after two assignments, p0 and p1, the conditions
        // start at p2.
        if (key.isEmpty() ? !field.isBlob() : key.contains(field.name))
            conditions << quotedExactName(field.name) + " is not distinct from " +
                              addParameter(params, row.values[index]);
    }
    // "rows 1" limits the change to a single row where several hold the same values.
    if (transaction_.execute(statement + " where " + conditions.join(" and ") + " rows 1", params) == 0)
        throw Error("La riga è stata modificata o cancellata da un altro utente");
}

} // namespace torvi::db

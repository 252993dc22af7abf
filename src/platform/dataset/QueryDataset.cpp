/*
 * Reads rows from the cursor of a select and writes edits with the statements in `updateSql`, all
 * on the same transaction.
 */
#include "platform/dataset/QueryDataset.h"

namespace torvi::db {

QueryDataset::QueryDataset(Transaction& transaction, const QString& statement, Params values)
    : params(std::move(values)), transaction_(transaction)
{
    if (!statement.isEmpty())
        sql = statement.split(u'\n');
}

Fields QueryDataset::openSource()
{
    cursor_.emplace(transaction_.select(sqlText(), params));
    return cursor_->fields();
}

void QueryDataset::insertRow(StoredRow& row)
{
    write(updateSql.insert, row.values, row.values);
}

void QueryDataset::modifyRow(const StoredRow& old, const StoredRow& row)
{
    write(updateSql.modify, old.values, row.values);
}

void QueryDataset::deleteRow(const StoredRow& row)
{
    write(updateSql.remove, row.values, row.values);
}

void QueryDataset::write(const QStringList& statement, const Values& old, const Values& values)
{
    if (statement.isEmpty())
        throw Error("Operazione impossibile: i dati sono di sola lettura");
    // Every field is bound twice: `ID` gives `ID` and `OLD_ID`. Inserting and deleting pass the
    // same values for both, as they have one version of the row.
    Params bound = named(values);
    std::ranges::copy(named(old, "OLD_"), std::back_inserter(bound));
    // No row touched means that the statement's conditions no longer find it.
    if (transaction_.execute(statement.join(u'\n'), bound) == 0)
        throw Error("La riga è stata modificata o cancellata da un altro utente");
}

} // namespace torvi::db

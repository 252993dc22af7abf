#pragma once

#include "platform/firebird/Transaction.h"

/// Answers kept as tables of the database. Names go through `db::quotedName`, and each step commits.
namespace torvi::query {

/// One column for each field, of its name, type and size.
void createTable(db::Transaction& transaction, const QString& name, const db::Fields& fields);
/// Does nothing when there is no such table.
void dropTable(db::Transaction& transaction, const QString& name);
/// Makes the table anew, with the rows of the statement. A table that could not be filled is dropped.
void storeAnswer(db::Transaction& transaction, const QString& name, const QStringList& statement);

} // namespace torvi::query

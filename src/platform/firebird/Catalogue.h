#pragma once

#include "platform/firebird/Transaction.h"

/// What the system tables tell. Names are compared as stored: in capitals, unless they were quoted.
namespace torvi::db::catalogue {

bool hasTable(Transaction& transaction, const QString& name);
bool hasColumn(Transaction& transaction, const QString& table, const QString& column);
bool hasGenerator(Transaction& transaction, const QString& name);
bool hasProcedure(Transaction& transaction, const QString& name);

/// Creates the table from its columns and constraints, when the database has none of that name. True when it
/// had none, even if another connection created it at the same moment: then once that one has committed. A
/// transaction sees only the tables that were there when it began.
bool createdMissingTable(Connection& connection, const QString& name, const QString& definition);

/// The user's tables and views, sorted.
QStringList tables(Transaction& transaction);
Fields fieldsOf(Transaction& transaction, const QString& table);
/// In key order; empty when the table has none.
QStringList primaryKey(Transaction& transaction, const QString& table);

struct Index {
    QString name;
    QStringList fields;
};
std::vector<Index> indexes(Transaction& transaction, const QString& table);

struct ProcedureParameters {
    QStringList inputs;
    QStringList outputs;
};
ProcedureParameters procedureParameters(Transaction& transaction, const QString& procedure);

} // namespace torvi::db::catalogue

#pragma once

#include "query/definition/Definition.h"

#include <QHash>

namespace torvi::query {

/// The fields of every table of a query, under the names that rows give them.
using FieldTypes = QHash<QString, db::Field>;

/// The lines of the SELECT statement that a definition stands for, with the base table under the alias XX.
/// Raw conditions and formulas go in as they were typed; a name that no object could have throws.
QStringList buildStatement(const Definition& definition, const QString& baseTable, const FieldTypes& types);

} // namespace torvi::query

#pragma once

#include "query/engine/AnswerSet.h"

namespace torvi::query {

/// Copies the answer into a new table of its database, and tells the operator how it went. Only a table whose
/// name begins with TMP may be replaced, and only after a question.
bool CreaCopiaTabellaExportFDB(AnswerSet& answer, const QString& name);

enum class TableFormat { Paradox, DBF };

/// Copies the rows from the current one to the end into a table file, making its folder, or throws. It reads
/// forward only, and holds no rows, so a cursor of any size will do. Timestamps become dates. Returns its
/// path.
QString CreaCopiaTabellaExport(db::Dataset& rows, TableFormat format, const QString& name,
                               const QString& folder);

} // namespace torvi::query

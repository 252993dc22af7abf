#pragma once

#include "platform/dataset/TableDataset.h"
#include "query/QueryOptions.h"

namespace torvi::query {

/// Takes the caller's query, or else the opener's table, to the record that has the answer's key values.
/// False, after a message, when the answer lacks a key field or the opener's table lacks the record.
bool returnRecord(const db::Record& answer, const RecordReturn& request, db::TableDataset& table);

} // namespace torvi::query

#pragma once

#include "platform/dataset/TableDataset.h"
#include "query/QueryOptions.h"

namespace torvi {

enum class QueryOutcome { Returned = 1, Closed = 2 };

/// Shows the query window, modally, on the table. It works on a connection of its own, so it sees only what
/// is committed. Throws when it cannot connect or read the table.
///
///     ApriQuerySuTabella(table, {.DirectoryBin = bin, .DittaCorrente = company, .Utente = user});
QueryOutcome ApriQuerySuTabella(db::TableDataset& Tabella, query::QueryOptions options);

} // namespace torvi

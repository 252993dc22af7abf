#pragma once

#include "query/engine/IBFQuer.h"

namespace torvi::query {

/// Makes the table of each stored query that the definition joins; a table that exists is used as it is.
/// False, after a message, when any of them fails.
bool TestQueryCollegate(const TIBFQuerForm& engine, const Definition& definition);

} // namespace torvi::query

#pragma once

#include "platform/data/Value.h"

/// Statements for a list of columns with their values, which is then bound as it is. The names go into the
/// text unquoted: they must be the code's own.
namespace torvi::db {

/// "A = :A, B = :B"
QString assignments(const Params& columns);
/// "(A, B) values (:A, :B)"
QString columnsAndValues(const Params& columns);

Params joined(Params first, const Params& second);

} // namespace torvi::db

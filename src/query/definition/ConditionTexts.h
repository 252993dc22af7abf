#pragma once

#include "platform/data/Field.h"

/// The conditions that the window's keys and buttons write. Those that take a typed value throw when a
/// numeric field is given something else.
namespace torvi::query {

/// Opens the parentheses, or closes them when they are open.
QString withParenthesis(const QString& condition);
/// Either bound may be empty.
QString rangeCondition(const QString& name, const db::Field& field, const QString& from, const QString& to);
QString valueCondition(const QString& name, const db::Field& field, const QString& value);

/// The title may be empty.
QString formulaCondition(const QString& formula, const QString& title);
/// The function is "COUNT" or "SUM".
QString aggregateCondition(const QString& function, const QString& name, const QString& title);
QString groupedSumCondition(const QString& name, const QString& title);
/// The part is "YEAR" or "MONTH".
QString extractCondition(const QString& part, const QString& name, const QString& title);

} // namespace torvi::query

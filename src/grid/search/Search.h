#pragma once

#include "platform/dataset/Dataset.h"

namespace torvi::grid {

// STOPOS1 stores these numbers.
enum class Match { AtLeast = 0, Contains = 1, StartsWith = 2 };
enum class Ordering { None = 0, Ascending = 1, Descending = 2 };

struct SearchOptions {
    Match match = Match::AtLeast;
    bool upper = true;
    Ordering ordering = Ordering::Ascending;

    bool operator==(const SearchOptions&) const = default;
};

/// What the operator looks for in one field.
struct Search {
    db::Field field;
    SearchOptions options;
    QString text;     ///< For a query's date field, the first day.
    QString lastDate; ///< For a query's date field; may be empty.

    /// The field's SQL expression as it is compared and ordered.
    QString compared(const QString& expression) const;
    /// Values are literals, since the statement is passed on as text to be printed. Throws when the text is
    /// not the number or the date that the field needs.
    QString condition(const QString& expression) const;
    /// False while a number or a date is half typed.
    bool isComplete() const;

    /// The same search on rows that are already here, which are compared as texts.
    db::Dataset::Filter filter() const;
};

/// Finds the text in any of the expressions, whatever its case.
QString conditionOnAll(const QStringList& expressions, const QString& text);

} // namespace torvi::grid

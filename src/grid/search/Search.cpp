/*
 * Expresses one search in two ways: as SQL text for the server, or as a predicate for rows that
 * are already loaded. The SQL side goes through condition, which picks the form by field type and
 * match, while filter treats every value as text. Their results can therefore differ on numbers
 * and dates.
 */
#include "grid/search/Search.h"

#include "platform/Error.h"
#include "platform/firebird/Sql.h"
#include "session/helpers/Dates.h"

namespace torvi::grid {
namespace {

// Decides for both sides of a comparison: compared wraps the column in UPPER and condition
// upper-cases the value. If the two disagreed, lower-case rows would be missed.
bool foldsCase(const Search& search)
{
    const db::Field& field = search.field;
    return search.options.upper && !field.isNumber() && !field.isDate() && !field.isBlob();
}

QString dateCondition(const QString& expression, const QString& first, const QString& last)
{
    QString condition = expression + " >= " + DataInApici(db::Value(first).date());
    // Before the next midnight, so that the last day's timestamps are in.
    if (!last.isEmpty())
        condition += " AND " + expression + " < " + DataInApici(db::Value(last).date().addDays(1));
    return condition;
}

} // namespace

QString Search::compared(const QString& expression) const
{
    return foldsCase(*this) ? "UPPER(" + expression + ")" : expression;
}

QString Search::condition(const QString& expression) const
{
    if (field.isDate())
        return dateCondition(expression, text, lastDate);
    // Not between apostrophes: the server would round such a text to the field's decimals.
    if (field.isNumber() && options.match == Match::AtLeast)
        return expression + " >= " + QString::number(db::Value(text).number(), 'g', 15);

    QString value = foldsCase(*this) ? text.toUpper() : text;
    // A typed "3,5" becomes "3.5", which gives the pattern %3.5% for Contains and 3.5% for
    // StartsWith.
    if (field.isNumber())
        value.replace(u',', u'.');
    if (options.match == Match::AtLeast)
        return compared(expression) + " >= " + db::literal(value);
    return compared(expression) + " LIKE " +
           db::literal((options.match == Match::Contains ? "%" : "") + value + u'%');
}

// Builds the condition just to see whether it throws; the text itself is dropped.
bool Search::isComplete() const
{
    try {
        return text.isEmpty() || !condition(field.name).isEmpty();
    } catch (const Error&) {
        return false;
    }
}

// Captures copies, so the filter may outlive this Search. The order is that of texts: looking for
// "9" with AtLeast leaves out "10".
db::Dataset::Filter Search::filter() const
{
    return [name = field.name, options = options,
            wanted = options.upper ? text.toUpper() : text](const db::Record& row) {
        const QString value = options.upper ? row.text(name).toUpper() : row.text(name);
        if (options.match == Match::Contains)
            return !wanted.isEmpty() && value.contains(wanted);
        return options.match == Match::StartsWith ? value.startsWith(wanted) : value >= wanted;
    };
}

QString conditionOnAll(const QStringList& expressions, const QString& text)
{
    QStringList tests;
    for (const QString& expression : expressions)
        tests << expression + " CONTAINING " + db::literal(text.toUpper());
    // The brackets keep the ORs together when the condition is added to a statement after AND.
    return tests.isEmpty() ? QString() : u'(' + tests.join("\nOR ") + u')';
}

} // namespace torvi::grid

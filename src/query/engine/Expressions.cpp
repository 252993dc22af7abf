/*
 * Tells what a condition's text stands for: a calculated column, an expression with EXTRACT, an
 * aggregate or a comparison. The tests mostly work on the words from wordsOf, not on raw
 * characters. columnExpression tries CALC first and EXTRACT second, and an empty result means that
 * the condition is no column.
 */
#include "query/engine/Expressions.h"

#include "query/definition/SqlWords.h"

namespace torvi::query {
namespace {

bool isComparison(const SqlWord& word)
{
    constexpr QStringView signs[] = {u"=", u"<", u">", u"BETWEEN", u"IN", u"IS", u"LIKE"};
    return std::ranges::any_of(signs, [&](QStringView sign) { return word.is(sign); });
}

QString capitalsOutsideQuotes(QString sql)
{
    for (const SqlWord& word : wordsOf(sql)) {
        const QString capitals = word.text.toUpper();
        // Quoted words keep their case. Capitals of another length, as when ß becomes SS, are not
        // put in, because they would shift the starts of the words still to come.
        if (!word.text.startsWith(u'\'') && !word.text.startsWith(u'"') &&
            capitals.size() == word.text.size())
            sql.replace(word.start, word.text.size(), capitals);
    }
    return sql;
}

} // namespace

QString EstraiCalc(const QString& condition)
{
    const SqlWords words = wordsOf(condition);
    // A comparison right after CALC, as in (CALC = 3), makes it the name of something compared,
    // not a calculation.
    if (words.size() < 3 || !words[0].is(u"(") || !words[1].is(u"CALC") || isComparison(words[2]))
        return {};
    const qsizetype closing = closingOf(words, 0);
    const qsizetype end = closing < words.size() ? words[closing].start : condition.size();
    // The end is cut first, since both positions count from the start of the condition: (CALC A +
    // B) leaves " A + B". Without a closing parenthesis the rest of the text is taken.
    return condition.first(end).sliced(words[1].end());
}

QString EstraiExtract(const QString& condition)
{
    if (!calls(condition, u"EXTRACT"))
        return {};
    // A title marks a column even if the expression holds a comparison; without one, a comparison
    // makes it a condition.
    const bool compares =
        splitTitle(condition).title.isEmpty() && std::ranges::any_of(wordsOf(condition), isComparison);
    return compares ? QString() : capitalsOutsideQuotes(condition);
}

QString columnExpression(const QString& condition)
{
    const QString calculated = EstraiCalc(condition);
    return calculated.isEmpty() ? EstraiExtract(condition) : calculated;
}

bool calls(const QString& expression, QStringView function)
{
    return indexOfCall(wordsOf(expression), function) >= 0;
}

bool TestGroupBy(const QString& expression)
{
    constexpr QStringView aggregates[] = {u"SUM", u"COUNT", u"MIN", u"MAX", u"AVG"};
    return std::ranges::any_of(aggregates, [&](QStringView name) { return calls(expression, name); });
}

bool isProcedural(const QString& expression)
{
    return calls(expression, u"SOMMAPROG") || calls(expression, u"INTEROQZV");
}

TitledExpression splitTitle(const QString& expression)
{
    const SqlWords words = wordsOf(expression);
    for (qsizetype at = 0; at < words.size(); ++at) {
        if (words[at].is(u"("))
            at = closingOf(words, at);
        else if (words[at].is(u"AS"))
            return {expression.first(words[at].start).trimmed(),
                    expression.sliced(words[at].end()).trimmed()};
    }
    return {expression.trimmed(), {}};
}

bool isRaw(const QString& condition)
{
    // Only the very first character counts: a space before the parenthesis fails this test.
    return condition.startsWith(u'(') || calls(condition, u"EXTRACT");
}

} // namespace torvi::query

/*
 * Builds the SQL-like condition texts from field names, typed values and titles. Names pass
 * through sqlName, so they are quoted only when they must be, and values are checked and written
 * to suit the field's type. The larger texts are put together from the smaller ones.
 */
#include "query/definition/ConditionTexts.h"

#include "platform/Error.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "query/definition/SqlWords.h"

namespace torvi::query {
namespace {

QString sqlValue(const db::Field& field, const QString& value)
{
    if (!field.isNumber())
        return db::literal(value);
    if (!text::parseNumber(value))
        throw Error(text::format("\"%s\" non è un numero valido", value));
    // A decimal comma becomes the point that SQL expects: "12,5" gives 12.5. A Decimal field gets
    // it as a literal, other numeric fields as a bare number.
    const QString number = value.trimmed().replace(u',', u'.');
    return field.type == db::FieldType::Decimal ? db::literal(number) : number;
}

QString comparison(const QString& name, const db::Field& field, const QString& sign, const QString& value)
{
    return u'(' + sqlName(name) + sign + sqlValue(field, value) + u')';
}

/// A title such as "Totale anno" needs quotes; any other stays as it was typed.
QString sqlTitle(const QString& title)
{
    // The test uses capitals because sqlName asks for quotes around any lower-case letter. So
    // Totale stays as typed, while a reserved word such as Year is quoted.
    const QString capitals = title.trimmed().toUpper();
    return title.startsWith(u'"') || sqlName(capitals) == capitals ? title
                                                                   : db::quotedExactName(title.trimmed());
}

} // namespace

QString withParenthesis(const QString& condition)
{
    return condition.startsWith(u'(') ? condition + u')' : u'(' + condition;
}

QString rangeCondition(const QString& name, const db::Field& field, const QString& from, const QString& to)
{
    // From 2020 to 2022 on ANNO gives (ANNO>=2020)AND(ANNO<=2022) for an integer field. One bound
    // gives no AND, and none gives an empty text.
    QStringList bounds;
    if (!from.isEmpty())
        bounds << comparison(name, field, ">=", from);
    if (!to.isEmpty())
        bounds << comparison(name, field, "<=", to);
    return bounds.join("AND");
}

QString valueCondition(const QString& name, const db::Field& field, const QString& value)
{
    return comparison(name, field, "=", value);
}

QString formulaCondition(const QString& formula, const QString& title)
{
    return text::format("(CALC (%s)%s)", formula, title.isEmpty() ? QString() : " AS " + sqlTitle(title));
}

QString aggregateCondition(const QString& function, const QString& name, const QString& title)
{
    return formulaCondition(text::format("%s(%s)", function, sqlName(name)), title);
}

QString groupedSumCondition(const QString& name, const QString& title)
{
    return text::format("(Calc (Sum(%s)) as %s)", sqlName(name), sqlTitle(title));
}

QString extractCondition(const QString& part, const QString& name, const QString& title)
{
    // The title stands outside the parentheses here, unlike in the CALC forms: (EXTRACT (YEAR from
    // EMESSO)) AS Anno.
    return text::format("(EXTRACT (%s from %s)) AS %s", part, sqlName(name), sqlTitle(title));
}

} // namespace torvi::query

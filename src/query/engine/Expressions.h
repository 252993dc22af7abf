#pragma once

#include <QString>

/// What a condition text stands for: a filter, or a column of its own.
namespace torvi::query {

/// " (A+B) AS TOTALE" of "(CALC (A+B) AS TOTALE)"; empty for any other condition.
QString EstraiCalc(const QString& condition);
/// A condition that extracts a part of a date without comparing it, in capitals; empty for any other.
QString EstraiExtract(const QString& condition);
/// Either of those; empty when the condition filters.
QString columnExpression(const QString& condition);

/// Whether it calls SUM, COUNT, MIN, MAX or AVG.
bool TestGroupBy(const QString& expression);
bool calls(const QString& expression, QStringView function);
/// Computed here, after the statement has run.
bool isProcedural(const QString& expression);

struct TitledExpression {
    QString expression;
    QString title; ///< What follows the final AS; empty when there is none.
};
TitledExpression splitTitle(const QString& expression);

/// It is SQL, to be sent as typed, rather than a text to look for.
bool isRaw(const QString& condition);

} // namespace torvi::query

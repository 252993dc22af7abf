#pragma once

#include <QStringList>

/// Reading the SQL that operators type, so that nothing is found inside a longer word or a literal.
namespace torvi::query {

/// A word, a number, a literal, a quoted name or one other character.
struct SqlWord {
    QString text;
    qsizetype start = 0;

    qsizetype end() const { return start + text.size(); }
    /// Whatever the case.
    bool is(QStringView other) const { return text.compare(other, Qt::CaseInsensitive) == 0; }
    /// It is that field's name, quoted or not.
    bool names(const QString& field) const { return is(field) || text == u'"' + field + u'"'; }
};
using SqlWords = QList<SqlWord>;

/// Blanks are left out.
SqlWords wordsOf(const QString& sql);

/// Where the function's name is followed by "("; -1 when it never is.
qsizetype indexOfCall(const SqlWords& words, QStringView function);
/// The ")" that matches the "(" at that place; the number of words when there is none.
qsizetype closingOf(const SqlWords& words, qsizetype opening);

/// A row's name as SQL spells it: the field is quoted when it must be, and a letter stays in front.
QString sqlName(const QString& name);

} // namespace torvi::query

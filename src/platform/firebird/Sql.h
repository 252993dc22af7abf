#pragma once

#include <QStringList>

/// SQL as text.
namespace torvi::db {

/// A letter followed by letters, digits, '_' and '$', 31 characters at most: a name that needs no quotes.
bool isPlainIdentifier(QStringView name);

/// The one way for a table, column or generator name from outside into a statement. A plain identifier means
/// what it would unquoted, whatever its case; anything else, or one that comes between double quotes, is
/// taken literally. Throws when no object could have that name.
QString quotedName(const QString& name);

/// For a name read from the catalogue or from a result, whose case is exact.
QString quotedExactName(const QString& name);

/// A text between apostrophes. Only for statements that are passed on as text: otherwise, bind the value.
QString literal(QString text);

/// A statement cut at its `:name` parameters: there is one more text than there are parameters.
struct SqlPieces {
    QStringList texts;
    QStringList parameters;
};
SqlPieces splitAtParameters(const QString& sql);

/// The statements of a script, which `set term` may give another terminator.
QStringList splitScript(const QString& script);

} // namespace torvi::db

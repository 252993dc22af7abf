/*
 * Handles SQL as text: checks and quotes names, quotes literals, cuts a statement at its named
 * parameters and divides a script into statements. Both cutters walk from left to right and step
 * over a literal, quoted name or comment as a whole, so that a colon or terminator inside it is
 * not taken for a real one. This works because they ask for its length only where such a stretch
 * may begin, not from within one.
 */
#include "platform/firebird/Sql.h"

#include "platform/Error.h"
#include "platform/text/Format.h"

#include <QRegularExpression>

#include <algorithm>

namespace torvi::db {
namespace {

constexpr int longestName = 31;

bool isLetter(QChar character)
{
    // Without the limit to ASCII, an accented name would pass as plain and be put in upper case.
    return character.unicode() < 128 && character.isLetter();
}

bool isNameCharacter(QChar character)
{
    return isLetter(character) || (character >= u'0' && character <= u'9') || character == u'_' ||
           character == u'$';
}

qsizetype lengthThrough(QStringView text, QStringView opening, QStringView closing)
{
    if (!text.startsWith(opening))
        return 0;
    // The search starts past the opening, so that a quote does not close itself. A stretch that is
    // never closed runs to the end of the text.
    const qsizetype end = text.indexOf(closing, opening.size());
    return end < 0 ? text.size() : end + closing.size();
}

/// The length of the comment that begins the text, or 0.
qsizetype commentLength(QStringView text)
{
    return std::max(lengthThrough(text, u"--", u"\n"), lengthThrough(text, u"/*", u"*/"));
}

/// The length of the literal, quoted name or comment that begins the text, or 0.
qsizetype opaqueLength(QStringView text)
{
    switch (text.front().unicode()) {
    case u'\'':
    case u'"':
        // Doubled quotes need no case of their own: 'it''s' is read as two literals in a row, of 4
        // and 3 characters.
        return lengthThrough(text, text.first(1), text.first(1));
    case u'-':
    case u'/':
        return commentLength(text);
    default:
        return 0;
    }
}

} // namespace

bool isPlainIdentifier(QStringView name)
{
    return !name.isEmpty() && name.size() <= longestName && isLetter(name.front()) &&
           std::ranges::all_of(name, isNameCharacter);
}

QString quotedName(const QString& name)
{
    if (name.size() > 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        return quotedExactName(name.sliced(1, name.size() - 2));
    // Unquoted, orders becomes "ORDERS", while My Table keeps its case as "My Table".
    return quotedExactName(isPlainIdentifier(name) ? name.toUpper() : name);
}

QString quotedExactName(const QString& name)
{
    const auto isForbidden = [](QChar character) { return character == u'"' || !character.isPrint(); };
    if (name.trimmed().isEmpty() || name.size() > longestName || std::ranges::any_of(name, isForbidden))
        throw Error(text::format("\"%s\" non è un nome valido", name));
    return u'"' + name + u'"';
}

QString literal(QString text)
{
    return u'\'' + text.replace(u'\'', "''") + u'\'';
}

SqlPieces splitAtParameters(const QString& sql)
{
    // In procedural code a colon marks a variable of that code.
    static const QRegularExpression procedural(R"(^\s*(create|recreate|alter|execute\s+block)\b)",
                                               QRegularExpression::CaseInsensitiveOption);
    if (sql.contains(procedural))
        return {.texts = {sql}};

    SqlPieces pieces;
    qsizetype pieceStart = 0;
    for (qsizetype at = 0; at < sql.size();) {
        // A colon before a digit, or at the very end, stays part of the text.
        if (sql[at] != u':' || at + 1 == sql.size() || !isLetter(sql[at + 1])) {
            at += std::max<qsizetype>(1, opaqueLength(QStringView(sql).sliced(at)));
            continue;
        }
        const qsizetype end =
            std::find_if_not(sql.begin() + at + 1, sql.end(), isNameCharacter) - sql.begin();
        pieces.texts << sql.sliced(pieceStart, at - pieceStart);
        pieces.parameters << sql.sliced(at + 1, end - at - 1);
        pieceStart = at = end;
    }
    // Added even when empty, to keep one text more than parameters: x = :A gives "x = " and an
    // empty text around A.
    pieces.texts << sql.sliced(pieceStart);
    return pieces;
}

QStringList splitScript(const QString& script)
{
    QStringList statements;
    QString terminator = ";";
    QString current;
    for (QStringView rest = script; !rest.isEmpty();) {
        qsizetype length = commentLength(rest);
        if (length > 0) {
            // A line break takes the comment's place, so that the words on either side do not run
            // together.
            current += u'\n';
        } else if (rest.startsWith(terminator)) {
            length = terminator.size();
            current = current.trimmed();
            // While the terminator is a semicolon, "set term ^ ;" arrives here as "set term ^" and
            // makes ^ the new one. The command itself is not passed on as a statement.
            if (current.startsWith(u"set term ", Qt::CaseInsensitive))
                terminator = current.section(u' ', -1);
            else if (!current.isEmpty())
                statements << current;
            current.clear();
        } else {
            length = std::max<qsizetype>(1, opaqueLength(rest));
            current += rest.first(length);
        }
        rest = rest.sliced(length);
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

} // namespace torvi::db

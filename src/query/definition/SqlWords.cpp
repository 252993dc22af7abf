/*
 * Splits typed SQL into words and decides when a field name needs quotes. Searches compare whole
 * words, so a function name or parenthesis inside a literal is not found. Positions returned by
 * the searches count words, while each word keeps its character offset in the text.
 */
#include "query/definition/SqlWords.h"

#include "platform/firebird/Sql.h"
#include "query/definition/Definition.h"

#include <QRegularExpression>

namespace torvi::query {
namespace {

// Firebird 3 takes these as names only between double quotes.
constexpr QStringView reservedWords =
    u" ADD ADMIN ALL ALTER AND ANY AS AT AVG BEGIN BETWEEN BIGINT BIT_LENGTH BLOB BOOLEAN BOTH BY CASE CAST CHAR"
    " CHAR_LENGTH CHARACTER CHARACTER_LENGTH CHECK CLOSE COLLATE COLUMN COMMIT CONNECT CONSTRAINT CORR COUNT"
    " COVAR_POP COVAR_SAMP CREATE CROSS CURRENT CURRENT_CONNECTION CURRENT_DATE CURRENT_ROLE CURRENT_TIME"
    " CURRENT_TIMESTAMP CURRENT_TRANSACTION CURRENT_USER CURSOR DATE DAY DEC DECIMAL DECLARE DEFAULT DELETE"
    " DELETING DETERMINISTIC DISCONNECT DISTINCT DOUBLE DROP ELSE END ESCAPE EXECUTE EXISTS EXTERNAL EXTRACT"
    " FALSE FETCH FILTER FLOAT FOR FOREIGN FROM FULL FUNCTION GDSCODE GLOBAL GRANT GROUP HAVING HOUR IN INDEX"
    " INNER INSENSITIVE INSERT INSERTING INT INTEGER INTO IS JOIN LEADING LEFT LIKE LONG LOWER MAX MERGE MIN"
    " MINUTE MONTH NATIONAL NATURAL NCHAR NO NOT NULL NUMERIC OCTET_LENGTH OF OFFSET ON ONLY OPEN OR ORDER"
    " OUTER OVER PARAMETER PLAN POSITION POST_EVENT PRECISION PRIMARY PROCEDURE RDB$DB_KEY RDB$RECORD_VERSION"
    " REAL RECORD_VERSION RECREATE RECURSIVE REFERENCES REGR_AVGX REGR_AVGY REGR_COUNT REGR_INTERCEPT REGR_R2"
    " REGR_SLOPE REGR_SXX REGR_SXY REGR_SYY RELEASE RETURN RETURNING_VALUES RETURNS REVOKE RIGHT ROLLBACK ROW"
    " ROW_COUNT ROWS SAVEPOINT SCROLL SECOND SELECT SENSITIVE SET SIMILAR SMALLINT SOME SQLCODE SQLSTATE START"
    " STDDEV_POP STDDEV_SAMP SUM TABLE THEN TIME TIMESTAMP TO TRAILING TRIGGER TRIM TRUE UNION UNIQUE UNKNOWN"
    " UPDATE UPDATING UPPER USER USING VALUE VALUES VAR_POP VAR_SAMP VARCHAR VARIABLE VARYING VIEW WHEN WHERE"
    " WHILE WITH YEAR ";

// Unquoted names are read as capitals, so a name with lower-case letters needs quotes. The blanks
// around the field make it match a whole reserved word; the list must keep its own first and last
// blank.
bool needsQuotes(const QString& field)
{
    return !db::isPlainIdentifier(field) || field != field.toUpper() ||
           reservedWords.contains(QString(u' ' + field + u' '));
}

} // namespace

SqlWords wordsOf(const QString& sql)
{
    // The order of the alternatives matters: numbers come before words, or 1.5 would split at the
    // point. A literal or quoted name left open runs to the end of the text. SUM(A.TOT)>=1.5 gives
    // SUM, (, A, ., TOT, ), >, = and 1.5.
    static const QRegularExpression word(R"('(?:[^']|'')*'?|"[^"]*"?|\d*\.\d+|\d+\.(?!\w)|[\w$]+|\S)",
                                         QRegularExpression::UseUnicodePropertiesOption);
    SqlWords words;
    for (const QRegularExpressionMatch& match : word.globalMatch(sql))
        words.append({match.captured(), match.capturedStart()});
    return words;
}

qsizetype indexOfCall(const SqlWords& words, QStringView function)
{
    for (qsizetype at = 0; at + 1 < words.size(); ++at) {
        if (words[at].is(function) && words[at + 1].is(u"("))
            return at;
    }
    return -1;
}

// The opening place must hold "(", or the depth is 0 at once and that place is returned. In ( a (
// b ) ) the depth runs 1, 1, 2, 2, 1, 0, so place 0 gives 5. Check the result against the number
// of words before using it as an index.
qsizetype closingOf(const SqlWords& words, qsizetype opening)
{
    int depth = 0;
    for (qsizetype at = opening; at < words.size(); ++at) {
        depth += words[at].is(u"(") - words[at].is(u")");
        if (depth == 0)
            return at;
    }
    return words.size();
}

QString sqlName(const QString& name)
{
    const QString field = withoutLetter(name);
    // chopped leaves the letter and point outside the quotes: A.DATE becomes A."DATE", and a plain
    // name is returned unchanged.
    return needsQuotes(field) ? name.chopped(field.size()) + db::quotedExactName(field) : name;
}

} // namespace torvi::query

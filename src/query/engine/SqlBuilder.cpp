/*
 * Writes the SELECT statement for a definition, as a list of lines. Each side-by-side part becomes
 * a Block, which goes through the same rows once for each clause, and the blocks are linked by
 * UNION. What a row's condition means decides where it ends up: an expression goes to the select
 * list, a filter to WHERE or to the ON of its join. Field names pass through column(), which puts
 * the table's alias before them.
 */
#include "query/engine/SqlBuilder.h"

#include "platform/Error.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "query/definition/Joins.h"
#include "query/definition/SideBySide.h"
#include "query/definition/SqlWords.h"
#include "query/engine/Expressions.h"
#include "session/helpers/Dates.h"

namespace torvi::query {
namespace {

constexpr int narrowestCast = 256;

/// One item on each line, and the separator after all but the last.
QStringList listed(QStringList items, const QString& separator)
{
    for (qsizetype at = 0; at + 1 < items.size(); ++at)
        items[at] += separator;
    return items;
}

// A condition that yields a column must not filter as well, or it would appear both in the select
// list and in WHERE.
bool filters(const DefinitionRow& row)
{
    return row.isField() && !row.Condizione.isEmpty() && columnExpression(row.Condizione).isEmpty();
}

// The letter goes into the statement unquoted, as an alias, so anything but a single character
// that can stand as an identifier throws.
QString checkedLetter(const QString& letter)
{
    if (letter.size() != 1 || !db::isPlainIdentifier(letter))
        throw Error(text::format("\"%s\" non è una lettera di tabella valida", letter));
    return letter;
}

/// Set is a reserved word, and yet a column of some of the product family's tables.
QString withSetQuoted(QString expression)
{
    const SqlWords words = wordsOf(expression);
    // Goes from the last word to the first, so that a replacement does not shift the starts of the
    // words still to come. The bounds leave a neighbour on both sides. MAX(Set) becomes
    // MAX(XX."Set").
    for (qsizetype at = words.size() - 2; at > 0; --at) {
        if (words[at].is(u"Set") && words[at - 1].is(u"(") && words[at + 1].is(u")"))
            expression.replace(words[at].start, words[at].text.size(), R"(XX."Set")");
    }
    return expression;
}

/// The statement of one side-by-side part, or of a whole ordinary query.
class Block {
public:
    // Rows and types are held by reference, so a block must not outlive them. The joins are worked
    // out once, as both the FROM and the WHERE clause depend on them.
    Block(const Definition& rows, const FieldTypes& types) : rows_(rows), types_(types), joins_(joinsOf(rows))
    {
    }

    QStringList Interroga(const QString& baseTable) const
    {
        return selectList() + fromList(baseTable) + whereClause() + groupByClause();
    }

private:
    QStringList selectList() const;
    QStringList fromList(const QString& baseTable) const;
    QString onCondition(const Join& join) const;
    QStringList whereClause() const;
    QStringList groupByClause() const;

    bool filtersBeforeJoin(const DefinitionRow& row) const;
    QString term(const DefinitionRow& row) const;
    QString withOwnFieldQualified(const DefinitionRow& row) const;
    QString column(const QString& name) const;

    const Definition& rows_;
    const FieldTypes& types_;
    std::vector<Join> joins_;
};

QStringList Block::selectList() const
{
    QStringList items;
    // A row can give two items, its own column and its expression. Procedural expressions are left
    // out because the server does not know their functions; their columns are added after the run.
    for (const DefinitionRow& row : rows_) {
        if (row.isShown())
            items << column(row.Nome);
        if (const QString expression = columnExpression(row.Condizione);
            !expression.isEmpty() && !isProcedural(expression))
            items << withSetQuoted(expression);
    }
    return QStringList{"SELECT"} + listed(items, ",");
}

QStringList Block::fromList(const QString& baseTable) const
{
    QStringList lines = {db::quotedExactName(baseTable) + " XX "};
    for (const Join& join : joins_) {
        // From the second join on, all that stands so far is put in parentheses, so each join
        // applies to the result of those before it: (T XX LEFT JOIN U A ON ...) LEFT JOIN V B ON
        // ... Any mode but Right, ConditionsFirst included, gives a LEFT join.
        if (lines.size() > 1) {
            lines.first().prepend(u'(');
            lines.last().append(u')');
        }
        lines << text::format("%s JOIN %s  %s", join.mode == JoinMode::Right ? "RIGHT" : "LEFT",
                              db::quotedExactName(join.table), checkedLetter(join.letter))
              << "ON (" + onCondition(join) + u')';
    }
    return QStringList{"FROM "} + lines;
}

QString Block::onCondition(const Join& join) const
{
    QStringList terms;
    for (const DefinitionRow& link : join.links)
        terms << column(link.Nome) + u'=' + column(link.Condizione);
    // Under ConditionsFirst the filters of the joined table belong to the ON, so a base row
    // without a match stays, with nulls. In WHERE the same filters would usually drop it.
    for (const DefinitionRow& row : join.fields) {
        if (join.mode == JoinMode::ConditionsFirst && filters(row))
            terms << term(row);
    }
    return u'(' + terms.join(") AND (") + u')';
}

QStringList Block::whereClause() const
{
    QStringList terms;
    for (const DefinitionRow& row : rows_) {
        // The parentheses keep a typed OR inside its own term when the terms are linked by "and".
        // Filters that the ON has already taken are left out here.
        if (filters(row) && !filtersBeforeJoin(row))
            terms << u'(' + term(row) + u')';
    }
    return terms.isEmpty() ? terms : QStringList{"WHERE "} + listed(terms, " and");
}

QStringList Block::groupByClause() const
{
    // Grouping is needed only when some expression aggregates. CLIENTE shown beside SUM(IMPORTO)
    // gives GROUP BY XX.CLIENTE; with aggregates alone there is nothing to group by, and the
    // answer is one total row.
    bool grouped = false;
    QStringList items;
    for (const DefinitionRow& row : rows_) {
        if (row.isShown())
            items << column(row.Nome);
        const QString expression = columnExpression(row.Condizione);
        if (isProcedural(expression))
            continue;
        // An EXTRACT is grouped by its expression without the title, because GROUP BY takes no AS.
        // The quoting of Set is repeated so that the text matches the select list.
        if (TestGroupBy(expression))
            grouped = true;
        else if (calls(expression, u"EXTRACT"))
            items << splitTitle(withSetQuoted(expression)).expression;
    }
    return grouped && !items.isEmpty() ? QStringList{"GROUP BY"} + listed(items, ",") : QStringList();
}

bool Block::filtersBeforeJoin(const DefinitionRow& row) const
{
    // Rows are matched by value, since a join holds its own field rows. It must agree with
    // onCondition, or a filter would be lost or applied twice.
    return std::ranges::any_of(joins_, [&](const Join& join) {
        return join.mode == JoinMode::ConditionsFirst && join.fields.contains(row);
    });
}

// A raw condition is kept as SQL, with its own field qualified and its dates rewritten. Any other
// text is searched for anywhere in the field, whatever its case: rossi looks for '%rossi%'.
QString Block::term(const DefinitionRow& row) const
{
    if (isRaw(row.Condizione))
        return InvertiGiornoMeseInSQL(withOwnFieldQualified(row));

    const db::Field field = types_.value(row.Nome);
    const QString pattern = db::literal(u'%' + row.Condizione + u'%');
    if (field.type == db::FieldType::Memo)
        return text::format("(UPPER(%s) LIKE UPPER(%s))", column(row.Nome), pattern);
    // The cast lets LIKE work on numbers and dates too. A text of 40 is cast to CHARACTER(256) and
    // one of 400 to CHARACTER(400), so the cast is never narrower than the field.
    const QString type = field.type == db::FieldType::Blob
                             ? "BLOB SUB_TYPE TEXT"
                             : text::format("CHARACTER(%d)", std::max(field.size, narrowestCast));
    return text::format("(UPPER (CAST(%s AS %s) ) LIKE UPPER(%s))", column(row.Nome), type, pattern);
}

// A joined table may have a field of the same name. Whoever qualifies one name is left to qualify them all.
QString Block::withOwnFieldQualified(const DefinitionRow& row) const
{
    QString condition = row.Condizione;
    const SqlWords words = wordsOf(condition);
    if (std::ranges::any_of(words, [](const SqlWord& word) { return word.is(u"."); }))
        return condition;
    // Backwards again, to keep the remaining positions valid. For the row CODICE, "CODICE > 5 OR
    // CODICE IS NULL" has both names qualified with XX. A name followed by '(' is a function call
    // and stays as it is.
    for (qsizetype at = words.size() - 1; at >= 0; --at) {
        if (words[at].names(row.Nome) && !words.value(at + 1).is(u"("))
            condition.replace(words[at].start, words[at].text.size(), column(row.Nome));
    }
    return condition;
}

QString Block::column(const QString& name) const
{
    // A stored row may spell a name in another case than the catalogue does.
    const QString exact = types_.contains(name) ? name : name.toUpper();
    // A name without a letter belongs to the base table, whose alias is XX.
    const QString letter = letterOf(exact);
    return (letter.isEmpty() ? "XX" : checkedLetter(letter)) + u'.' + sqlName(withoutLetter(exact));
}

} // namespace

QStringList buildStatement(const Definition& definition, const QString& baseTable, const FieldTypes& types)
{
    QStringList lines;
    // Each part has joins and filters of its own, but UNION needs the same number of columns from
    // all of them. It also drops duplicate rows.
    for (const Definition& part : partsOf(definition)) {
        if (!lines.isEmpty())
            lines << "UNION";
        lines << Block(part, types).Interroga(baseTable);
    }
    return lines;
}

} // namespace torvi::query

/*
 * Searches and sorts a query by rebuilding its text from SQLIniziale, plus a condition line and an
 * order line. Starting from SQLIniziale each time keeps successive searches from piling up.
 * lastCondition_ is the condition that reopen restores, and addedOrder_ is the order line that
 * prepare may have to take off again. While showFound opens the query, searching_ tells prepare to
 * leave the order alone.
 */
#include "grid/sources/QuerySource.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "query/ApriQuery.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace torvi::grid {
namespace {

QString quotedOrigin(const db::Field& field)
{
    return db::quotedExactName(field.table) + u'.' + db::quotedExactName(field.column);
}

// Gives one line or none, which is why prepare can undo an earlier order by removing a single
// line.
QStringList orderBy(const QStringList& terms)
{
    return terms.isEmpty() ? QStringList() : QStringList{"ORDER BY " + terms.join(", ")};
}

} // namespace

void QuerySource::prepare(const Sort& sort)
{
    // During a search the statement already ends in its own order, and a second ORDER BY would
    // make it invalid.
    if (searching_ || !properties_.OrderBy)
        return;
    // A window that does not set the statement anew still has the order of the last opening in it.
    if (!addedOrder_.isEmpty() && query_.sql.endsWith(addedOrder_.last()))
        query_.sql.removeLast();
    addedOrder_ = orderLines(sort);
    if (addedOrder_.isEmpty() && properties_.OrdinaPerChiavePrimaria)
        addedOrder_ = primaryKeyOrder();
    query_.sql += addedOrder_;
}

void QuerySource::search(const Search& search, const Sort& sort)
{
    if (search.text.isEmpty()) {
        showFound({}, {});
        lastCondition_.clear();
        return;
    }
    const QString expression = expressionOf(search.field);
    const QString condition = search.condition(expression);
    const Ordering ordering = search.options.ordering;
    if (ordering != Ordering::None)
        showFound(condition,
                  orderBy({search.compared(expression) + (ordering == Ordering::Descending ? " DESC" : "")}));
    else
        showFound(condition, properties_.OrderBy || !sort.isList ? orderLines(sort) : QStringList());
    // Set after showFound has succeeded. If the server refuses the new condition, reopen still
    // finds the previous one here.
    lastCondition_ = condition;
}

void QuerySource::searchAllFields(const QString& text)
{
    QStringList origins;
    for (const db::Field& field : query_.fields()) {
        // Computed columns have no origin and are left out. If no field has one, the condition is
        // empty and all rows are shown.
        if (!field.origin().isEmpty())
            origins << quotedOrigin(field);
    }
    showFound(conditionOnAll(origins, text), {});
    lastCondition_.clear();
}

void QuerySource::cancelSearch()
{
    // Must come before reopen, which would otherwise put the condition back.
    lastCondition_.clear();
    reopen();
}

void QuerySource::openQueryTool(query::QueryOptions options)
{
    db::TableDataset table(query_.transaction(), mainTable());
    table.open();
    options.Utente = properties_.Utente;
    ApriQuerySuTabella(table, options);
}

// Without TabellaPrincipale, takes the first quoted name after FROM: select * from "Clienti" c
// gives "Clienti", quotes included. No match gives an empty text, which makes canBeQueried false.
QString QuerySource::mainTable() const
{
    static const QRegularExpression firstQuoted(R"(\bFROM\b[^"]*("[^"]+"))",
                                                QRegularExpression::CaseInsensitiveOption);
    if (!properties_.TabellaPrincipale.isEmpty())
        return properties_.TabellaPrincipale;
    return firstQuoted.match(properties_.SQLIniziale.join(u'\n')).captured(1);
}

// Adds no order itself; that is left to prepare, which is meant to run when the dataset is about
// to open.
void QuerySource::reopen()
{
    query_.close();
    query_.sql = properties_.SQLIniziale + conditionLines(lastCondition_);
    query_.open();
}

void QuerySource::showFound(const QString& condition, const QStringList& order)
{
    query_.close();
    query_.sql = properties_.SQLIniziale + conditionLines(condition) + order;
    addedOrder_ = order;
    try {
        // Goes back to false while the exception unwinds, before the catch block runs, so the
        // reopen there gets its stored order from prepare.
        const QScopedValueRollback<bool> ownOrder(searching_, true);
        query_.open();
    } catch (const db::DatabaseError&) {
        reopen(); // a search that the server refuses must not leave the grid empty
        throw;
    }
}

// Continues an existing WHERE with AND, or else starts one. The line goes at the end of
// SQLIniziale, so that text must end where a condition can follow. The word boundaries keep a name
// such as WHEREABOUTS from counting.
QStringList QuerySource::conditionLines(const QString& condition) const
{
    static const QRegularExpression where(R"(\bWHERE\b)", QRegularExpression::CaseInsensitiveOption);
    if (condition.isEmpty())
        return {};
    return {(properties_.SQLIniziale.join(u'\n').contains(where) ? "AND " : "WHERE ") + condition};
}

QStringList QuerySource::orderLines(const Sort& sort) const
{
    if (sort.keys.empty())
        return {};
    // A stored sort may name a field that the statement no longer has.
    db::Transaction transaction(*connection(), db::mask::serverDefault);
    const db::Fields fields = db::Statement(transaction, properties_.SQLIniziale.join(u'\n')).fields();
    QStringList terms;
    for (const SortKey& key : sort.keys) {
        const int index = db::indexOf(fields, key.field);
        if (index < 0)
            continue;
        // A computed column may have no name that the server knows, but it always has a number.
        const QString expression = expressionOf(fields[index]);
        // expressionOf gives back the bare name when it knows nothing better. The third field, at
        // index 2, is then ordered as 3.
        terms << (expression == fields[index].name ? QString::number(index + 1) : expression) +
                     (key.descending ? " DESC" : "");
    }
    return orderBy(terms);
}

QStringList QuerySource::primaryKeyOrder() const
{
    if (properties_.TabellaPrincipale.isEmpty())
        return {};
    db::Transaction transaction(*connection(), db::mask::serverDefault);
    const QString table = db::quotedName(properties_.TabellaPrincipale);
    QStringList terms;
    // The catalogue is asked for the name without the quotes that quotedName put round it. A table
    // without a primary key gives no terms, hence no ORDER BY.
    for (const QString& column : db::catalogue::primaryKey(transaction, table.sliced(1).chopped(1)))
        terms << table + u'.' + db::quotedExactName(column);
    return orderBy(terms);
}

QString QuerySource::expressionOf(const db::Field& field) const
{
    const QStringList& custom = properties_.CampiPersonalizzati;
    for (int index = 0; index < custom.size(); ++index) {
        // The two lists are paired by position. Where CampiPersonalizzatiDecodifica is shorter,
        // the field's own name is used.
        if (custom[index].compare(field.name, Qt::CaseInsensitive) == 0)
            return properties_.CampiPersonalizzatiDecodifica.value(index, field.name);
    }
    return field.origin().isEmpty() ? field.name : quotedOrigin(field);
}

} // namespace torvi::grid

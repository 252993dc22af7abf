/*
 * Builds and runs the select behind a search list. The constructor fixes the columns, and their
 * positions then serve for the select list, the order by and the reading of values. Each show()
 * rebuilds the conditions and parameters from the request's filter and the typed texts, and opens
 * the query anew. The move functions then search forward through the opened rows, and result()
 * reads the row they or the operator stopped on.
 */
#include "SearchRows.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

namespace torvi::mirtul {
namespace {

db::Fields fieldsOfExisting(db::Transaction& transaction, const QString& table)
{
    // The lookup takes a bare name, so the quotes that quotedName may add are removed again.
    if (!db::catalogue::hasTable(transaction, db::quotedName(table).remove(u'"')))
        throw Error(text::format("Tabella \"%s\" non trovata", table));
    return db::catalogue::fieldsOf(transaction, table);
}

QString quotedField(const db::Fields& fields, const QString& name)
{
    return db::quotedExactName(fields[db::FieldKey(name).in(fields)].name);
}

} // namespace

// The transaction has to be initialised before the fields, which are read through it. Searchable
// fields come first, so that a description can directly follow its field.
SearchRows::SearchRows(db::Connection& database, const TQZVRicerca& search)
    : search_(search), transaction_(database, db::mask::noWait, db::View::PerAction),
      fields_(fieldsOfExisting(transaction_, search.NomeTabella))
{
    for (const TQZVCampoRic& searchable : search.CampiRic.fields) {
        addColumn(searchable.Nome, searchable.Etichetta);
        if (searchable.Decodifica)
            addDescription(searchable);
    }
    // Returned and positioning fields are made columns too, because result() and the move
    // functions can read only what is selected.
    for (const QString& name : search.CampiRitorno)
        addColumn(name, name);
    if (search.PosizionaCampo) {
        for (const auto& entry : search.PosizionaCampo->entries)
            addColumn(entry.NomeCampo, entry.NomeCampo);
    }
    // A request that names no fields at all lists the whole table.
    if (columns_.empty()) {
        for (const db::Field& each : fields_)
            addColumn(each.name, each.name);
    }
}

const db::Field& SearchRows::field(const QString& name) const
{
    return fields_[db::FieldKey(name).in(fields_)];
}

// The table has no alias, so that a raw filter may name it.
QString SearchRows::columnSql(const QString& name) const
{
    return db::quotedName(search_.NomeTabella) + u'.' + quotedField(fields_, name);
}

// The name is first resolved to the table's own field, so a differently written name can still
// find its column. Descriptions have an empty name and are not found. Gives -1 for a field that is
// not listed.
int SearchRows::columnOf(const QString& fieldName) const
{
    const auto found = std::ranges::find(columns_, field(fieldName).name, &Column::name);
    return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

void SearchRows::addColumn(const QString& name, const QString& title)
{
    // A field that is both searchable and returned gets one column, under the title it was first
    // given.
    if (columnOf(name) < 0)
        columns_.push_back({field(name).name, title.isEmpty() ? name : title, columnSql(name)});
}

// Adds a subselect that fetches the description for the field's value. "First 1" keeps several
// matching rows from being an error, and no match gives null. The alias D keeps the linked table
// apart from the searched one, even when both are the same table.
void SearchRows::addDescription(const TQZVCampoRic& of)
{
    const TQZVDecodifica& lookup = *of.Decodifica;
    const db::Fields linked = fieldsOfExisting(transaction_, lookup.TabellaCol);
    columns_.push_back(
        {.title = lookup.Etichetta.isEmpty() ? lookup.CampoDec : lookup.Etichetta,
         .expression = text::format("(select first 1 D.%s from %s D where D.%s = %s)",
                                    quotedField(linked, lookup.CampoDec), db::quotedName(lookup.TabellaCol),
                                    quotedField(linked, lookup.CampoCol), columnSql(of.Nome))});
}

// Names the parameter after its position: the first is p0 and its marker :p0. The numbering is
// only unique because show() clears the list before it builds new conditions.
QString SearchRows::parameter(const db::Value& value)
{
    rows_.params.push_back({text::format("p%d", rows_.params.size()), value});
    return u':' + rows_.params.back().name;
}

// Accepts either a subselect, in which ´ stands for the SQL apostrophe, or a list of values, which
// become parameters.
QString SearchRows::inList(QString values)
{
    if (values.trimmed().startsWith(u"select", Qt::CaseInsensitive))
        return values.replace(u'´', u'\'');
    QStringList markers;
    const QStringList pieces = values.split(u'´');
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        // Splitting at ´ puts quoted values at the odd positions, where commas and spaces belong
        // to the value. From ´A,B´,7 come the pieces "", "A,B" and ",7", and so the two values A,B
        // and 7.
        const bool quoted = index % 2 == 1;
        for (const QString& value :
             quoted ? QStringList(pieces[index])
                    : pieces[index].simplified().remove(u' ').split(u',', Qt::SkipEmptyParts))
            markers << parameter(value);
    }
    // An empty list becomes in (null), which is valid SQL and matches no row.
    return markers.isEmpty() ? "null" : markers.join(", ");
}

QString SearchRows::filterCondition()
{
    const TQZVFiltro* filter = search_.Filtro.get();
    if (const auto* raw = dynamic_cast<const TQZVFiltroRaw*>(filter);
        raw && !raw->QueryRaw.trimmed().isEmpty())
        return u'(' + raw->QueryRaw + "\n)";
    if (const auto* among = dynamic_cast<const TQZVFiltroIn*>(filter))
        return columnSql(among->CampoFiltro) + " in (" + inList(among->Query) + u')';
    if (const auto* containing = dynamic_cast<const TQZVFiltroContaining*>(filter))
        return typedCondition(containing->CampoFiltro, containing->ValoreContenuto);
    return {};
}

// Returns an empty string where the text should not restrict the list, and show() drops such
// conditions.
QString SearchRows::typedCondition(const QString& name, const QString& typed)
{
    if (typed.isEmpty())
        return {};
    if (field(name).isDate()) {
        const auto day = text::parseDate(typed);
        return day ? "cast(" + columnSql(name) + " as date) = " + parameter(*day) : QString();
    }
    // Numbers are compared as texts so that part of one is enough: 12 also finds 3125. A typed 1,5
    // is searched as 1.5, the form the cast produces.
    if (field(name).isNumber())
        return "cast(" + columnSql(name) + " as varchar(40)) containing " +
               parameter(QString(typed).replace(u',', u'.'));
    // Stored texts may have either form of the apostrophe.
    return "replace(" + columnSql(name) + ", '''', '´') containing " + parameter(text::storedForm(typed));
}

// The texts must be in the order of the searchable fields and no more numerous. The old parameters
// have to go before any condition is built, since building one adds its own. The order column
// counts from 0 and SQL positions from 1, so column 2 gives order by 3.
void SearchRows::show(const QStringList& typed, int orderColumn, Qt::SortOrder order)
{
    rows_.close();
    rows_.params.clear();
    QStringList conditions = {"1 = 1", filterCondition()};
    for (qsizetype index = 0; index < typed.size(); ++index)
        conditions << typedCondition(search_.CampiRic.fields[index].Nome, typed[index].trimmed());
    conditions.removeAll(QString());

    QStringList expressions;
    for (const Column& column : columns_)
        expressions << column.expression;
    rows_.sql = QStringList{
        "select " + expressions.join(", "), "from " + db::quotedName(search_.NomeTabella),
        "where " + conditions.join(" and "),
        text::format("order by %d %s", orderColumn + 1, order == Qt::AscendingOrder ? "asc" : "desc")};
    rows_.open();
}

void SearchRows::moveToStartingRow()
{
    if (search_.PosizionaCampo)
        moveToFirstRowWith(search_.PosizionaCampo->entries, Qt::CaseSensitive);
}

// Blank fields are left out, as they set no requirement.
void SearchRows::moveToExactRow(const QStringList& typed)
{
    std::vector<TQZVCampoPosList::Entry> values;
    for (qsizetype index = 0; index < typed.size(); ++index) {
        if (const QString value = typed[index].trimmed(); !value.isEmpty())
            values.push_back({search_.CampiRic.fields[index].Nome, value});
    }
    moveToFirstRowWith(values, Qt::CaseInsensitive);
}

// Searches from the current row onwards, so it expects rows that have just been opened. All values
// must match in the same row; if none does, the first row becomes current. With no values the
// current row matches at once and nothing moves.
void SearchRows::moveToFirstRowWith(const std::vector<TQZVCampoPosList::Entry>& values,
                                    Qt::CaseSensitivity sensitivity)
{
    // As texts: what the operator had typed need not be a value of the field's type.
    const auto isCurrent = [&](const auto& entry) {
        return rows_.text(columnOf(entry.NomeCampo)).compare(entry.ValoreCampo, sensitivity) == 0;
    };
    while (!rows_.eof() && !std::ranges::all_of(values, isCurrent))
        rows_.next();
    if (rows_.eof())
        rows_.first();
}

QString SearchRows::result() const
{
    QStringList values;
    // The values follow the order in which the request names them, which may differ from the order
    // of the columns.
    for (const QString& name : search_.CampiRitorno)
        values << rows_.text(columnOf(name));
    return values.join(u';');
}

} // namespace torvi::mirtul

/*
 * Answers questions about the rows of a query definition and makes the simple changes to them. A
 * row's meaning depends on its kind together with its name and condition, so the row's own tests
 * come first and the functions on whole definitions build on them.
 */
#include "query/definition/Definition.h"

namespace torvi::query {

bool DefinitionRow::isShown() const
{
    return Mostra == RowKind::Shown || Mostra == RowKind::StoredShown || Mostra == RowKind::FirstPartShown;
}

bool DefinitionRow::isJoinHeader() const
{
    // The rows that begin side-by-side parts are LeftJoin too; the union mark in their condition
    // tells them from real joins.
    return (Mostra == RowKind::LeftJoin || Mostra == RowKind::RightJoin) && Condizione != unionMark &&
           Nome != unionMark;
}

QString DefinitionRow::letter() const
{
    // A header such as "CLIENTI = A" gives no letter here, although it belongs to that table.
    return isField() || Mostra == RowKind::Link ? letterOf(Nome) : QString();
}

Definition RiempiTabIntTmp(const db::Fields& fields)
{
    Definition definition;
    for (const db::Field& field : fields)
        definition.append({field.name});
    return definition;
}

QString letterOf(const QString& name)
{
    // Only a point in second place marks a letter, so "A.CODICE" gives "A" and "CODICE" gives
    // nothing.
    return name.size() > 1 && name[1] == u'.' ? name.first(1) : QString();
}

QString withoutLetter(const QString& name)
{
    return letterOf(name).isEmpty() ? name : name.sliced(2);
}

bool contains(const Definition& definition, RowKind kind)
{
    return std::ranges::find(definition, kind, &DefinitionRow::Mostra) != definition.end();
}

bool isLocked(const Definition& definition)
{
    return contains(definition, RowKind::Lock);
}

bool isChained(const Definition& definition)
{
    return contains(definition, RowKind::Chain);
}

std::optional<int> chainedNumber(const Definition& definition, const QString& marker)
{
    for (const DefinitionRow& row : definition) {
        if (row.isMarker(marker))
            return db::Value(row.Condizione).integer();
    }
    return std::nullopt;
}

QStringList selectableFields(const Definition& definition)
{
    QStringList names;
    for (const DefinitionRow& row : definition) {
        // Narrower than isField: StoredShown and FirstPartShown rows are left out.
        if (row.Mostra == RowKind::Shown || row.Mostra == RowKind::Hidden)
            names << row.Nome;
    }
    return names;
}

void changeKind(Definition& definition, RowKind from, RowKind to)
{
    for (DefinitionRow& row : definition) {
        if (row.Mostra == from)
            row.Mostra = to;
    }
}

void appendRows(Definition& definition, const Definition& rows)
{
    const bool endsWithMarker = !definition.isEmpty() && definition.last().isMarker(successiveQuery);
    // The bool counts as 0 or 1. With five rows and the marker last, end is 4, so the new rows go
    // in at index 4 and the marker follows them.
    const qsizetype end = definition.size() - endsWithMarker;
    definition = definition.first(end) + rows + definition.sliced(end);
}

} // namespace torvi::query

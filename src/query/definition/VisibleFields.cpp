#include "query/definition/VisibleFields.h"

#include "query/definition/Joins.h"

namespace torvi::query {
namespace {

const DefinitionRow* fieldRow(const Definition& definition, const QString& name)
{
    const auto found = std::ranges::find_if(
        definition, [&](const DefinitionRow& row) { return row.isField() && row.Nome == name; });
    return found == definition.end() ? nullptr : &*found;
}

Listing listingOfRow(const DefinitionRow* row)
{
    if (!row)
        return Listing::Unlisted;
    return row->isShown() || !row->Condizione.isEmpty() ? Listing::InUse : Listing::Listed;
}

Definition chosenRows(const Definition& definition, const TableChoice& choice)
{
    Definition rows;
    for (const FieldChoice& field : choice.fields) {
        if (field.Selezione == Listing::InUse)
            rows << *fieldRow(definition, field.NomeCampo);
        else if (field.Selezione == Listing::Listed)
            rows.append({field.NomeCampo, RowKind::Hidden});
    }
    return rows;
}

/// Where the table's fields go among the other rows: at the top, or after its header and links.
qsizetype placeOfFields(const Definition& otherRows, const QString& letter)
{
    const auto headerAfter = [&](auto from) {
        return std::find_if(from, otherRows.end(), std::mem_fn(&DefinitionRow::isJoinHeader));
    };
    auto header = headerAfter(otherRows.begin());
    for (const Join& join : joinsOf(otherRows)) {
        if (join.letter == letter)
            return header - otherRows.begin() + 1 + join.links.size();
        header = headerAfter(header + 1);
    }
    return 0;
}

} // namespace

TableChoice listingOf(const Definition& definition, const QString& letter, const db::Fields& tableFields)
{
    TableChoice choice{letter};
    for (const db::Field& field : tableFields) {
        const QString name = letter.isEmpty() ? field.name : letter + u'.' + field.name;
        choice.fields.push_back({name, listingOfRow(fieldRow(definition, name))});
    }
    return choice;
}

Definition withListing(const Definition& definition, const TableChoice& choice)
{
    Definition others = definition;
    others.removeIf(
        [&](const DefinitionRow& row) { return row.isField() && row.letter() == choice.Lettera; });
    const qsizetype place = placeOfFields(others, choice.Lettera);
    return others.first(place) + chosenRows(definition, choice) + others.sliced(place);
}

} // namespace torvi::query

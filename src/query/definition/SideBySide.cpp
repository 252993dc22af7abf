/*
 * Adds, splits and removes the parts of a side-by-side query, all kept in one list of rows. A Lock
 * row closes each part, and a header with the union mark opens each one after the first. While
 * there are several parts, the fields shown in the first have a kind of their own, which has to be
 * switched when the second part comes or goes.
 */
#include "query/definition/SideBySide.h"

namespace torvi::query {
namespace {

/// Closing conditions, written by other ways of setting parts side by side, under which the first part stays
/// apart even when no part follows it.
const QStringList keepsFirstPartApart = {"AFFIANCA CON BUCHI", "AFFIANCA SENZA BUCHI", "APPENDI"};

} // namespace

bool isSideBySide(const Definition& definition)
{
    const auto lock = std::ranges::find(definition, RowKind::Lock, &DefinitionRow::Mostra);
    // A locked query followed only by "QUERY SUCCESSIVA" is still an ordinary one.
    return lock != definition.end() && std::any_of(lock + 1, definition.end(), [](const DefinitionRow& row) {
               return row.Mostra != RowKind::Chain;
           });
}

std::vector<Definition> partsOf(const Definition& definition)
{
    std::vector<Definition> parts;
    Definition part;
    for (const DefinitionRow& row : definition) {
        // A Chain row before the first part, "QUERY PRECEDENTE", must not end anything.
        const bool endsPart = row.Mostra == RowKind::Lock || (row.Mostra == RowKind::Chain && !parts.empty());
        if (endsPart && !part.isEmpty())
            parts.push_back(std::exchange(part, {}));
        else if (row.isField() || row.isJoinHeader() || row.Mostra == RowKind::Link)
            part << row;
    }
    // A query without a lock closes no part in the loop, so its rows are added here. The result
    // therefore has at least one part, and front() is valid.
    if (parts.empty())
        parts.push_back(part);
    return parts;
}

bool AggiungiUnioneQuery(Definition& definition, const QString& mainTable)
{
    Definition copy = partsOf(definition).front();
    changeKind(copy, RowKind::FirstPartShown, RowKind::Shown);
    if (!contains(copy, RowKind::Shown))
        return false;
    // Done for the first copy only; later, Shown rows belong to the other parts and must stay so.
    if (!isSideBySide(definition))
        changeKind(definition, RowKind::Shown, RowKind::FirstPartShown);
    copy.prepend({mainTable, RowKind::LeftJoin, unionMark});
    copy.append({lockedQuery, RowKind::Lock, unionMark});
    appendRows(definition, copy);
    return true;
}

void EliminaUltimaQueryAffiancata(Definition& definition)
{
    if (!isSideBySide(definition))
        return;
    const qsizetype end = definition.size() - definition.last().isMarker(successiveQuery);
    // With locks at 3 and 8 and the marker at 9, end is 9 and start goes back from 8 to 4, so rows
    // 4 to 8 are removed.
    qsizetype start = end - 1;
    while (start > 0 && definition[start - 1].Mostra != RowKind::Lock)
        --start;
    definition.remove(start, end - start);
    if (!isSideBySide(definition) && !keepsFirstPartApart.contains(definition[start - 1].Condizione))
        changeKind(definition, RowKind::FirstPartShown, RowKind::Shown);
}

} // namespace torvi::query

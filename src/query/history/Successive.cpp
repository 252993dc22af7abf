/*
 * Compares the main fields of a successive query with the fields of a changed answer, and rebuilds
 * the query's rows to match. changeFor() must come first and must not find a blocking change,
 * because ModificaStoQuerySucc() drops the row of a missing field without asking what needs it.
 * Both leave their arguments alone, and saving is up to the caller.
 */
#include "query/history/Successive.h"

#include "query/definition/SqlWords.h"
#include "query/engine/Expressions.h"

namespace torvi::query {
namespace {

bool needs(const DefinitionRow& row, const QString& field)
{
    // A link holds its field in Condizione, not in Nome.
    if (row.Mostra == RowKind::Link)
        return row.Condizione == field;
    return (row.isShown() && row.Nome == field) ||
           (isRaw(row.Condizione) && std::ranges::any_of(wordsOf(row.Condizione), [&](const SqlWord& word) {
                return word.names(field);
            }));
}

Definition rowsFor(const db::Fields& answer, const Definition& oldRows)
{
    Definition rows;
    for (const db::Field& field : answer) {
        const auto old = std::ranges::find(oldRows, field.name, &DefinitionRow::Nome);
        rows << (old == oldRows.end() ? DefinitionRow{field.name, RowKind::Hidden} : *old);
    }
    return rows;
}

} // namespace

AnswerChange changeFor(const Definition& successive, const db::Fields& answer)
{
    QStringList listed;
    for (const DefinitionRow& row : successive) {
        if (row.isMainField())
            listed << row.Nome;
    }
    // The order of the fields is not compared. If the answer has C in place of B, the missing B
    // decides: it blocks when shown, and is harmless when hidden and unnamed.
    bool changed =
        std::ranges::any_of(answer, [&](const db::Field& field) { return !listed.contains(field.name); });
    for (const QString& field : listed) {
        if (db::indexOf(answer, field) >= 0)
            continue;
        if (std::ranges::any_of(successive, [&](const DefinitionRow& row) { return needs(row, field); }))
            return AnswerChange::Blocking;
        changed = true;
    }
    return changed ? AnswerChange::Harmless : AnswerChange::None;
}

Definition ModificaStoQuerySucc(const Definition& successive, const db::Fields& answer)
{
    // Each side-by-side part has a run of main fields of its own.
    Definition rebuilt;
    for (auto row = successive.begin(); row != successive.end();) {
        const auto runEnd = std::find_if_not(row, successive.end(), std::mem_fn(&DefinitionRow::isMainField));
        // Rows outside a run are copied as they are. For an answer A, C, each run A, B becomes A,
        // C, with C hidden.
        if (runEnd == row)
            rebuilt << *row++;
        else
            rebuilt << rowsFor(answer, Definition(std::exchange(row, runEnd), runEnd));
    }
    return rebuilt;
}

} // namespace torvi::query

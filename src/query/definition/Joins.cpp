/*
 * Reads joined tables out of the flat rows of a definition, and adds or removes them there. A
 * joined table is a header followed by its links and then its fields, tied together by a
 * one-letter prefix. Reading returns copies, so changing a Join does not change the definition.
 */
#include "query/definition/Joins.h"

#include "platform/Error.h"

namespace torvi::query {
namespace {

const QString conditionsFirstMark = "P";
const QString linkedQueryHeader = "XXXXXXXX.XXX";
const QString letterSeparator = " = ";

JoinMode modeOf(const DefinitionRow& header)
{
    if (header.Mostra == RowKind::RightJoin)
        return JoinMode::Right;
    return header.Condizione == conditionsFirstMark ? JoinMode::ConditionsFirst : JoinMode::Left;
}

// The place must be that of a header. "CLIENTI = B" splits into table CLIENTI and letter B, and
// the first row that is neither link nor field ends the table.
Join joinAt(const Definition& definition, qsizetype at)
{
    const DefinitionRow& header = definition[at];
    Join join{.header = header.Nome,
              .table = header.Nome.section(letterSeparator, 0, 0),
              .letter = header.Nome.section(letterSeparator, 1),
              .mode = modeOf(header)};
    while (++at < definition.size() && definition[at].Mostra == RowKind::Link)
        join.links << definition[at];
    for (; at < definition.size() && definition[at].isField(); ++at)
        join.fields << definition[at];

    if (join.table == linkedQueryHeader) {
        join.isLinkedQuery = true;
        join.table = header.Condizione.left(4);
    }
    // A header without " = " leaves the letter to the first link or field. With no such row,
    // value(0) gives a blank row and the letter stays empty.
    if (join.letter.isEmpty())
        join.letter = (join.links + join.fields).value(0).letter();
    return join;
}

} // namespace

std::vector<Join> joinsOf(const Definition& definition)
{
    std::vector<Join> joins;
    for (qsizetype at = 0; at < definition.size(); ++at) {
        if (definition[at].isJoinHeader())
            joins.push_back(joinAt(definition, at));
    }
    return joins;
}

QString IncrementaIdentificatore(const QString& Identificatore)
{
    // Has no upper limit of its own; addJoin checks for Z before calling.
    if (Identificatore.isEmpty())
        return "A.";
    return QChar(Identificatore.front().unicode() + 1) + Identificatore.sliced(1);
}

void addJoin(Definition& definition, const NewJoin& join)
{
    // Gaps are not filled: with A and C in use the next table is D, its header ends in " = D" and
    // its fields begin with "D.". The check for Z comes before any row is added, so a failure
    // leaves the definition as it was.
    QString highest;
    for (const Join& present : joinsOf(definition))
        highest = std::max(highest, present.letter + u'.');
    if (highest >= u"Z.")
        throw Error("Impossibile aggiungere altre tabelle alla Query");
    const QString prefix = IncrementaIdentificatore(highest);

    Definition rows = {{join.table + letterSeparator + prefix.front(),
                        join.mode == JoinMode::Right ? RowKind::RightJoin : RowKind::LeftJoin,
                        join.mode == JoinMode::ConditionsFirst ? conditionsFirstMark : QString()}};
    for (const NewJoin::Link& link : join.links)
        rows.append({prefix + link.tableField, RowKind::Link, link.queryField});
    for (const QString& field : join.fields)
        rows.append({prefix + field});
    appendRows(definition, rows);
}

bool isLinkedTo(const Definition& definition, const Join& join)
{
    return std::ranges::any_of(definition, [&](const DefinitionRow& row) {
        return row.Mostra == RowKind::Link && row.letter() != join.letter &&
               row.Condizione.startsWith(join.letter + u'.');
    });
}

void removeJoin(Definition& definition, const Join& join)
{
    Definition kept;
    for (qsizetype at = 0; at < definition.size(); ++at) {
        const DefinitionRow& row = definition[at];
        const bool isItsHeader =
            row.isJoinHeader() && row.Nome == join.header && joinAt(definition, at).letter == join.letter;
        // Main fields and markers have no letter, so without the isEmpty test a join with an empty
        // letter would take them all away. Headers have none either, which is why the right one is
        // matched separately.
        if (!isItsHeader && (join.letter.isEmpty() || row.letter() != join.letter))
            kept << row;
    }
    definition = kept;
}

} // namespace torvi::query

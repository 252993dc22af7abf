#pragma once

#include "platform/data/Field.h"

#include <QList>

namespace torvi::query {

/// The history stores these numbers.
enum class RowKind {
    Hidden = 0, ///< A field that only filters.
    Shown = 1,
    RightJoin = 3,
    Chain = 4,       ///< Its condition is the number of the previous or the successive query.
    StoredShown = 5, ///< Comes only from the history.
    FirstPartShown = 6,
    Lock = 7,     ///< Also ends each side-by-side part.
    Link = 8,     ///< A field of a joined table; its condition names the field that it must equal.
    LeftJoin = 9, ///< Also begins each side-by-side part after the first.
};

inline const QString previousQuery = "QUERY PRECEDENTE";
inline const QString successiveQuery = "QUERY SUCCESSIVA";
inline const QString lockedQuery = "QUERY BLOCCATA";
/// The condition of the rows that begin and end a side-by-side part.
inline const QString unionMark = "UNION";

constexpr int longestCondition = 1024;

struct DefinitionRow {
    /// Of a field: bare in the main table, and "A.FIELD" in the table joined under the letter A.
    QString Nome;
    RowKind Mostra = RowKind::Shown;
    QString Condizione;

    bool isShown() const;
    bool isField() const { return Mostra == RowKind::Hidden || isShown(); }
    bool isMainField() const { return isField() && letter().isEmpty(); }
    bool isJoinHeader() const;
    bool isMarker(const QString& name) const { return Mostra == RowKind::Chain && Nome == name; }
    /// Of a joined table's field or link; empty for any other row.
    QString letter() const;

    bool operator==(const DefinitionRow&) const = default;
};

/// A query, as the operator edits it. A row's `Numero` is its place, from 1. From the top:
/// - "QUERY PRECEDENTE", in a successive query;
/// - the fields of the main table;
/// - for each joined table: its header, its links, its fields;
/// - "QUERY BLOCCATA", when it is locked;
/// - for each side-by-side part: a header, rows like the ones above, and "QUERY BLOCCATA";
/// - "QUERY SUCCESSIVA", when another query works on this one's answer.
using Definition = QList<DefinitionRow>;

/// Every field shown, without conditions.
Definition RiempiTabIntTmp(const db::Fields& fields);

/// "A" of "A.FIELD"; empty for a bare name.
QString letterOf(const QString& name);
/// "FIELD" of "A.FIELD".
QString withoutLetter(const QString& name);

bool contains(const Definition& definition, RowKind kind);
bool isLocked(const Definition& definition);
bool isChained(const Definition& definition);
/// The number in the marker of that name.
std::optional<int> chainedNumber(const Definition& definition, const QString& marker);
/// The names of the fields that can be shown or hidden.
QStringList selectableFields(const Definition& definition);

void changeKind(Definition& definition, RowKind from, RowKind to);
/// At the end, but before "QUERY SUCCESSIVA", which stays last.
void appendRows(Definition& definition, const Definition& rows);

} // namespace torvi::query

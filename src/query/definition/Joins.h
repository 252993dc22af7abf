#pragma once

#include "query/definition/Definition.h"

/// The joined tables of a definition.
namespace torvi::query {

enum class JoinMode {
    Left,
    Right,
    ConditionsFirst, ///< A left join whose table is filtered before it is joined.
};

/// A joined table, as its rows describe it.
struct Join {
    QString header; ///< The `Nome` of its first row: "TABLE = A".
    QString table;
    QString letter;
    JoinMode mode = JoinMode::Left;
    /// The table holds the answer of a stored query, whose code its name spells.
    bool isLinkedQuery = false;
    Definition links;
    Definition fields;
};

std::vector<Join> joinsOf(const Definition& definition);

struct NewJoin {
    struct Link {
        QString queryField;
        QString tableField;

        bool operator==(const Link&) const = default;
    };

    QString table;
    JoinMode mode = JoinMode::Left;
    QList<Link> links;
    QStringList fields;
};

/// "A." after nothing, "B." after "A.".
QString IncrementaIdentificatore(const QString& Identificatore);
/// Under the letter after the highest one in use.
void addJoin(Definition& definition, const NewJoin& join);

/// Another joined table is linked to a field of this one.
bool isLinkedTo(const Definition& definition, const Join& join);
void removeJoin(Definition& definition, const Join& join);

} // namespace torvi::query

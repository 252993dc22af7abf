#pragma once

#include "query/definition/Definition.h"

/// Copies of a locked query, each with conditions of its own, whose answers are joined by UNION.
namespace torvi::query {

bool isSideBySide(const Definition& definition);

/// Each part's rows, without the ones that only delimit it. An ordinary query is one part.
std::vector<Definition> partsOf(const Definition& definition);

/// Adds a copy of the first part, joined tables included. False, and no change, when it shows no field.
[[nodiscard]] bool AggiungiUnioneQuery(Definition& definition, const QString& mainTable);
void EliminaUltimaQueryAffiancata(Definition& definition);

} // namespace torvi::query

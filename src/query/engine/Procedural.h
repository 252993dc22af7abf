#pragma once

#include "query/definition/Definition.h"
#include "query/engine/AnswerSet.h"

/// The columns that are computed here, row by row. Each step copies the answer, with its new columns last,
/// into a table file under the working folder, and makes the answer present that table. A step does nothing
/// when the definition does not call its function, and throws when the answer lacks the field that it names.
namespace torvi::query {

/// SOMMAPROG(field, ordering...): a running sum. The ordering of the last call holds for all of them.
void EseguiSommaProg(AnswerSet& answer, const Definition& definition, const QString& workFolder);
/// INTEROQZV(field): the integer part.
void EseguiIntero(AnswerSet& answer, const Definition& definition, const QString& workFolder);

} // namespace torvi::query

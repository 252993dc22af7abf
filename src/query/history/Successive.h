#pragma once

#include "query/definition/Definition.h"

/// Keeping a successive query in step with the answer that it works on.
namespace torvi::query {

enum class AnswerChange {
    None,     ///< The successive query lists exactly the answer's fields.
    Harmless, ///< It can follow, with `ModificaStoQuerySucc`.
    Blocking, ///< A field is gone that it shows, links or names in a condition.
};

AnswerChange changeFor(const Definition& successive, const db::Fields& answer);

/// The successive query over the new fields. Those that it had keep their rows; the others arrive hidden.
Definition ModificaStoQuerySucc(const Definition& successive, const db::Fields& answer);

} // namespace torvi::query

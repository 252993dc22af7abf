#pragma once

#include "query/definition/Definition.h"

/// Which of a table's fields are rows of the definition at all.
namespace torvi::query {

enum class Listing { Unlisted = 0, Listed = 1, InUse = 2 };

struct FieldChoice {
    QString NomeCampo; ///< As a row would name it.
    Listing Selezione = Listing::Unlisted;
};

struct TableChoice {
    QString Lettera; ///< Empty for the main table.
    std::vector<FieldChoice> fields;
};

/// A field is in use when it is shown or has a condition.
TableChoice listingOf(const Definition& definition, const QString& letter, const db::Fields& tableFields);

/// The definition with that table's field rows as chosen. A newly listed field is hidden.
Definition withListing(const Definition& definition, const TableChoice& choice);

} // namespace torvi::query

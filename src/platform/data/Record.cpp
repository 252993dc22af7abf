/*
 * Resolves the fields that `FieldKey::in` cannot settle inline, names and positions out of range,
 * and copies a record into named parameters in field order.
 */
#include "platform/data/Record.h"

#include "platform/Error.h"
#include "platform/text/Format.h"

namespace torvi::db {

int FieldKey::search(const Fields& fields) const
{
    const int index = byName_ ? indexOf(fields, name_) : -1;
    if (index < 0)
        throw Error(
            text::format("Campo \"%s\" non trovato", byName_ ? name_.toString() : QString::number(index_)));
    return index;
}

Params Record::asParams() const
{
    Params params;
    for (int index = 0; index < fieldCount(); ++index)
        params.push_back({fields()[index].name, valueAt(index)});
    return params;
}

} // namespace torvi::db

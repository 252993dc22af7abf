/*
 * Turns a list of named values into the column parts of update and insert statements, each
 * column's name serving as its parameter's too.
 */
#include "platform/firebird/Columns.h"

#include <QStringList>

namespace torvi::db {

QString assignments(const Params& columns)
{
    QStringList parts;
    for (const Param& column : columns)
        parts << column.name + " = :" + column.name;
    return parts.join(", ");
}

QString columnsAndValues(const Params& columns)
{
    QStringList names;
    for (const Param& column : columns)
        names << column.name;
    // The first colon stands in the text itself, because the join puts one only between names.
    return u'(' + names.join(", ") + ") values (:" + names.join(", :") + u')';
}

Params joined(Params first, const Params& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace torvi::db

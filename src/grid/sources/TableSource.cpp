/*
 * Searches a table by filter and sorts it through its index fields. The order the table had at
 * construction stays in ownOrder_, so that reload can return to it.
 */
#include "grid/sources/TableSource.h"

#include "platform/firebird/Catalogue.h"
#include "query/ApriQuery.h"

namespace torvi::grid {

void TableSource::arrange(const Sort& sort)
{
    if (!sort.keys.empty())
        table_.setIndexFieldNames(sort.fields());
    QStringList indexed;
    for (const db::catalogue::Index& index : db::catalogue::indexes(table_.transaction(), table_.tableName()))
        indexed += index.fields;
    properties_.CampiIndicizzati = indexed.join(u';');
}

void TableSource::search(const Search& search, const Sort&)
{
    // Orders by the searched field whatever ordering was asked for.
    table_.setIndexFieldNames({search.field.name});
    table_.setFilter(search.filter());
}

void TableSource::reload()
{
    table_.close();
    table_.setIndexFieldNames(ownOrder_);
    table_.open();
}

void TableSource::openQueryTool(query::QueryOptions options)
{
    ApriQuerySuTabella(table_, options);
}

} // namespace torvi::grid

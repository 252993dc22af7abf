/*
 * Works on rows held in memory: a search sets a filter and may then sort by the searched field.
 * The query tool gets a copy of the rows in TabellaAppoggio, so canBeQueried must hold before
 * openQueryTool.
 */
#include "grid/sources/MemorySource.h"

#include "query/ApriQuery.h"

namespace torvi::grid {

void MemorySource::arrange(const Sort& sort)
{
    if (!sort.keys.empty())
        rows_.sortBy(sort.fields(), sort.keys.front().descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void MemorySource::search(const Search& search, const Sort&)
{
    // Lifts the filter but leaves the rows in the order of the last search.
    if (search.text.isEmpty())
        return cancelSearch();
    rows_.setFilter(search.filter());
    if (search.options.ordering != Ordering::None)
        arrange({.keys = {{search.field.name, search.options.ordering == Ordering::Descending}}});
}

void MemorySource::openQueryTool(query::QueryOptions options)
{
    db::TableDataset& copy = *properties_.TabellaAppoggio;
    try {
        copy.close();
        copy.emptyTable();
        copy.open();
        for (int row = 0; row < rows_.rowCount(); ++row) {
            db::Params values;
            // Values are paired by position and named after the copy's fields, so both datasets
            // need the same field order.
            for (int field = 0; field < rows_.fieldCount(); ++field)
                values.push_back({copy.field(field).name, rows_.cell(row, field)});
            copy.appendRow(values);
        }
        copy.transaction().commitRetaining();
    } catch (const Error&) {
        copy.transaction().rollback();
        throw;
    }
    ApriQuerySuTabella(copy, options);
}

} // namespace torvi::grid

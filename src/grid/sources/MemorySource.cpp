#include "grid/sources/MemorySource.h"

namespace torvi::grid {

void MemorySource::arrange(const Sort& sort)
{
    if (!sort.keys.empty())
        rows_.sortBy(sort.fields(), sort.keys.front().descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void MemorySource::search(const Search& search, const Sort&)
{
    if (search.text.isEmpty())
        return cancelSearch();
    rows_.setFilter(search.filter());
    if (search.options.ordering != Ordering::None)
        arrange({.keys = {{search.field.name, search.options.ordering == Ordering::Descending}}});
}

} // namespace torvi::grid

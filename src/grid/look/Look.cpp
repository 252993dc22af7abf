/*
 * Translates between the sort codes on a look's columns and a `Sort`, and works out what a double
 * click changes.
 */
#include "grid/look/Look.h"

namespace torvi::grid {
namespace {

constexpr int ascendingCode = 1;
constexpr int descendingCode = 2;
constexpr int listStep = 10;

} // namespace

Sort Sort::of(const Look& look)
{
    const auto rank = [](const ColumnLook& column) { return std::abs(column.sortCode); };
    Look sorting;
    std::ranges::copy_if(look, std::back_inserter(sorting), rank);
    if (sorting.empty())
        return {};
    // When no code exceeds 2 the sort is single, and the leftmost coded column alone counts.
    if (rank(std::ranges::max(sorting, {}, rank)) <= descendingCode)
        return {.keys = {{sorting.front().field, sorting.front().sortCode == descendingCode}}};

    // Codes 20 and -10 on columns A and B give B descending, then A ascending. Equal ranks keep
    // their order from left to right.
    std::ranges::stable_sort(sorting, {}, rank);
    Sort sort{.isList = true};
    for (const ColumnLook& column : sorting)
        sort.keys.push_back({column.field, column.sortCode < 0});
    return sort;
}

void Sort::writeInto(Look& look) const
{
    for (ColumnLook& column : look) {
        const auto key = std::ranges::find(keys, column.field, &SortKey::field);
        if (key == keys.end())
            column.sortCode = 0;
        else if (isList)
            column.sortCode =
                static_cast<int>(key - keys.begin() + 1) * (key->descending ? -listStep : listStep);
        else
            column.sortCode = key->descending ? descendingCode : ascendingCode;
    }
}

void Sort::click(const QString& field, bool withControl)
{
    isList = withControl;
    // Without Ctrl only a leading key on this same field survives, to be turned round below;
    // otherwise the sort starts anew, ascending.
    if (!isList)
        keys.resize(!keys.empty() && keys.front().field == field ? 1 : 0);
    if (const auto key = std::ranges::find(keys, field, &SortKey::field); key != keys.end())
        key->descending = !key->descending;
    else
        keys.push_back({field});
}

QStringList Sort::fields() const
{
    QStringList names;
    for (const SortKey& key : keys)
        names << key.field;
    return names;
}

} // namespace torvi::grid

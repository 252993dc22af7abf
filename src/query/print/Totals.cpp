/*
 * Sums the marked numeric fields of a print record by record in long doubles, and hands each sum
 * out as a double.
 */
#include "query/print/Totals.h"

namespace torvi::query {

Totals::Totals(const db::Fields& fields, const Look& look)
{
    for (const ColumnLook& column : look) {
        // A marked text column switches the totals on without getting a sum.
        on_ |= column.Vis && column.Raggruppa.total;
        if (column.Raggruppa.total && fields[column.NCampo].isNumber())
            sums_[column.NCampo] = 0;
    }
}

void Totals::add(const db::Record& record)
{
    for (auto& [field, sum] : sums_)
        sum += record.number(field);
}

double Totals::of(int field) const
{
    return covers(field) ? static_cast<double>(sums_.at(field)) : 0;
}

} // namespace torvi::query

/*
 * Packs the choices for one column into a decimal number and unpacks them again, with defaults for
 * parts out of range.
 */
#include "query/engine/ColumnCode.h"

#include "platform/text/Italian.h"
#include "session/helpers/Numbers.h"

namespace torvi::query {

ColumnCode ColumnCode::fromStored(int code)
{
    code = std::max(code, 0);
    // 10312 is descending, has position 103 % 100 = 3, a total, and grouping 2. A negative code
    // has become 0, which is all defaults.
    const int position = code / 100 % 100;
    return {.descending = code > 9999,
            .keyPosition = position <= longestSortKey ? position : 0,
            .total = code / 10 % 10 != 0,
            .grouping = code % 10 <= 2 ? static_cast<Grouping>(code % 10) : Grouping::Plain};
}

int ColumnCode::stored() const
{
    // The position has two digits, so it must stay below 100.
    return descending * 10000 + keyPosition * 100 + total * 10 + static_cast<int>(grouping);
}

QString groupedNumber(double value, Grouping grouping)
{
    if (grouping == Grouping::Plain)
        return text::number(value);
    return grouping == Grouping::TwoDecimals ? FormattaNumeroDecimali(value) : FormattaNumeroIntero(value);
}

} // namespace torvi::query

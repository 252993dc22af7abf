#pragma once

#include <QString>

namespace torvi::query {

/// How a fractional column is written; both groupings have thousands separators and write zero as nothing.
enum class Grouping { Plain = 0, TwoDecimals = 1, NoDecimals = 2 };

constexpr int longestSortKey = 31;

/// What the operator chose for one column of an answer. The history stores it as five digits, D PP T x.
struct ColumnCode {
    bool descending = false;
    int keyPosition = 0; ///< In the sort key, from 1; 0 when it is no part of it.
    bool total = false;  ///< A print ends with this column's total.
    Grouping grouping = Grouping::Plain;

    static ColumnCode fromStored(int code);
    int stored() const;

    bool operator==(const ColumnCode&) const = default;
};

/// The number as a column with that grouping shows it.
QString groupedNumber(double value, Grouping grouping);

} // namespace torvi::query

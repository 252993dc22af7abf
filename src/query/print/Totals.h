#pragma once

#include "query/engine/Look.h"

namespace torvi::query {

/// The running totals of a print: one for each numeric field that is marked for one, shown or not.
class Totals {
public:
    Totals(const db::Fields& fields, const Look& look);

    /// Some shown column is marked, so the print ends with a line of totals.
    bool areOn() const { return on_; }
    void add(const db::Record& record);
    /// 0 for a field without a total.
    double of(int field) const;
    bool covers(int field) const { return sums_.contains(field); }

private:
    std::map<int, long double> sums_;
    bool on_ = false;
};

} // namespace torvi::query

/*
 * Reduces the movements of one article to totals by class, an opening stock and an average price.
 * The functions keep no state: openingStock yields the lot from which periodAverage and
 * movingAverage start, and both of these then skip opening movements so as not to count them
 * twice.
 */
#include "warehouse/stock/Valuation.h"

#include "session/helpers/Numbers.h"

#include <cmath>

namespace torvi::warehouse {
namespace {

// Lets one loop total every class. A class added to Quantities must be added here too, or its
// total stays 0.
constexpr double Quantities::*classes[] = {
    &Quantities::present,      &Quantities::bought,    &Quantities::sold,        &Quantities::otherLoads,
    &Quantities::otherUnloads, &Quantities::preloaded, &Quantities::preunloaded, &Quantities::defective,
};

} // namespace

double withoutDust(double sum)
{
    constexpr double scale = 1e8;
    return std::round(sum * scale) / scale + 0.0; // the addition turns -0 into 0
}

Quantities totalQuantities(const Movements& movements)
{
    Quantities totals;
    for (const auto total : classes) {
        for (const Movement& movement : movements) {
            // Opening movements do count, through their reason's factors.
            if (movement.kind != Movement::Kind::Closing)
                totals.*total += movement.quantity * movement.factors.*total;
        }
        totals.*total = withoutDust(totals.*total);
    }
    return totals;
}

OpeningStock openingStock(const Movements& movements, QDate day)
{
    double quantity = 0, weights = 0, value = 0;
    for (const Movement& movement : movements) {
        if (movement.kind != Movement::Kind::Opening || movement.date != day)
            continue;
        // A row of 0 at price 5 and one of 3 at price 9 give a quantity of 3 and a price of (5 +
        // 27) / 4 = 8.
        const double weight = movement.quantity == 0 ? 1 : movement.quantity;
        quantity += movement.quantity;
        weights += weight;
        value += movement.price * weight;
    }
    return {withoutDust(quantity), withoutDust(weights) == 0 ? 0 : Arrotonda(3, value / weights)};
}

AveragePrice periodAverage(const OpeningStock& opening, const Movements& movements, double leastQuantity)
{
    double quantity = opening.quantity;
    double value = opening.quantity * opening.price;
    for (const Movement& movement : movements) {
        if (movement.kind == Movement::Kind::Ordinary && movement.updatesAverage &&
            movement.factors.present > 0) {
            quantity += movement.quantity;
            value += movement.quantity * movement.price;
        }
    }
    // An opening of 10 at 2 and a purchase of 5 at 5 give 45 / 15 = 3.
    return {withoutDust(quantity) > leastQuantity ? value / quantity : 0, opening.quantity < 0};
}

AveragePrice movingAverage(const OpeningStock& opening, const Movements& movements, Reasons reasons)
{
    constexpr double leastLoad = 0.01;
    AveragePrice average = {opening.price, opening.quantity < 0};
    double before = opening.quantity;
    for (const Movement& movement : movements) {
        if (movement.kind != Movement::Kind::Ordinary || movement.factors.present == 0 ||
            (reasons == Reasons::UpdatingTheAverage && !movement.updatesAverage))
            continue;
        const double moved = movement.quantity * movement.factors.present;
        const double after = withoutDust(before + moved);
        // Below zero the price stands still. The load that brings the stock back sets its own
        // price as the average, still flagged. Otherwise only loads above leastLoad change it,
        // which also keeps the divisor above 0; unloads leave it alone.
        if (after < 0)
            average.wentNegative = true;
        else if (before < 0)
            average = {movement.price, true};
        else if (moved > leastLoad)
            average.price = (moved * movement.price + before * average.price) / after;
        before = after;
    }
    return average;
}

} // namespace torvi::warehouse

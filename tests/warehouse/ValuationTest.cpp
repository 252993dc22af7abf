/*
 * Checks the arithmetic of stock prices on values in memory, without a database: the moving
 * average along the movements, the average of a period, and the opening price of a day. Several
 * cases end on a quantity that is zero in decimals but not in doubles.
 */
#include "warehouse/stock/Valuation.h"

#include <gmock/gmock.h>

namespace torvi::warehouse {
namespace {

Movement load(double quantity, double price)
{
    return {.quantity = quantity, .price = price, .factors = {.present = 1}, .updatesAverage = true};
}

Movement unload(double quantity)
{
    // The 99 would show in the averages below if an unload were weighed at its price.
    return {.quantity = quantity, .price = 99, .factors = {.present = -1}};
}

TEST(Valuation, WalksTheMovingAverageThroughNegativeStock)
{
    // Averaged: (10*5 + 10*7) / 20 = 6. An unload of 30 then leaves -10; a load of 5 stays below
    // zero and keeps 6, while one of 15 brings the stock to 5 and its own price, 8, becomes the
    // average.
    const struct {
        const char* name;
        OpeningStock opening;
        Movements movements;
        AveragePrice expected;
    } cases[] = {
        {"averaged", {10, 5}, {load(10, 7)}, {6, false}},
        {"still negative", {10, 5}, {load(10, 7), unload(30), load(5, 8)}, {6, true}},
        {"back above zero", {10, 5}, {load(10, 7), unload(30), load(15, 8)}, {8, true}},
        {"negative opening", {-1, 5}, {}, {5, true}},
        {"a crumb moves only the quantity", {0, 5}, {load(0.005, 1000), unload(0.005)}, {5, false}},
        {"emptied to the last decimal", {0.3, 5}, {unload(0.1), unload(0.2)}, {5, false}},
    };
    for (const auto& [name, opening, movements, expected] : cases) {
        const AveragePrice average = movingAverage(opening, movements, Reasons::All);
        EXPECT_DOUBLE_EQ(average.price, expected.price) << name;
        EXPECT_EQ(average.wentNegative, expected.wentNegative) << name;
    }
}

TEST(Valuation, AveragesThePeriodOnlyOverAStockAboveTheLeastQuantity)
{
    Movement openingRow = load(50, 1);
    openingRow.kind = Movement::Kind::Opening;
    Movement unaveraged = load(10, 100);
    unaveraged.updatesAverage = false;
    // Unloads do not count, so the first case is (50 + 70) / 20 = 6; the second gets the same, as
    // the unaveraged load and the opening row drop out.
    const struct {
        const char* name;
        OpeningStock opening;
        Movements movements;
        double expected;
    } cases[] = {
        {"opening and loads", {10, 5}, {load(10, 7), unload(15)}, 6},
        {"only loads that update the average", {10, 5}, {unaveraged, openingRow, load(10, 7)}, 6},
        {"no stock left", {-10, 5}, {load(10, 8)}, 0},
        {"negative", {-10, 5}, {load(5, 8)}, 0},
        {"to the last decimal", {-0.3, 5}, {load(0.1, 8), load(0.2, 8)}, 0},
    };
    for (const auto& [name, opening, movements, expected] : cases)
        EXPECT_DOUBLE_EQ(periodAverage(opening, movements, 0).price, expected) << name;
}

TEST(Valuation, WeighsTheOpeningRowsOfTheDay)
{
    const QDate day(2024, 1, 1);
    const auto row = [&](double quantity, double price, int later = 0) {
        return Movement{Movement::Kind::Opening, day.addDays(later), quantity, price};
    };
    // A row of quantity 0 weighs as one piece in the price but not in the quantity: (2*1 + 1*2) /
    // 3 = 1.333, to three decimals. The row of the next day is left out.
    const OpeningStock weighed = openingStock({row(2, 1), row(0, 2), row(50, 50, 1)}, day);
    EXPECT_EQ(weighed.quantity, 2);
    EXPECT_EQ(weighed.price, 1.333);
    EXPECT_EQ(openingStock({row(0.1, 4), row(0.2, 5), row(-0.3, 6)}, day).price, 0);
}

} // namespace
} // namespace torvi::warehouse

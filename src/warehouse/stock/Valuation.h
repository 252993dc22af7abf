#pragma once

#include <QDate>

#include <vector>

/// The arithmetic of stock: quantities and average prices from the movements of one article in one period.
namespace torvi::warehouse {

/// Stock by class. For a reason, the factors by which it moves each class.
struct Quantities {
    double present = 0;
    double bought = 0, sold = 0;
    double otherLoads = 0, otherUnloads = 0;
    double preloaded = 0, preunloaded = 0;
    double defective = 0;
};

struct Movement {
    enum class Kind {
        Ordinary,
        Opening, ///< Carries the stock into the period.
        Closing, ///< Takes it out again, and so never counts.
    };

    Kind kind = Kind::Ordinary;
    QDate date;
    double quantity = 0;
    double price = 0;
    Quantities factors; ///< All 0 when the reason is unknown or moves nothing.
    bool updatesAverage = false;
};
/// Oldest first.
using Movements = std::vector<Movement>;

struct OpeningStock {
    double quantity = 0;
    double price = 0;
};

struct AveragePrice {
    double price = 0;
    bool wentNegative = false; ///< The stock did, so the price is not to be trusted.
};

/// A sum of decimal quantities without the error of binary fractions: 0,3 - 0,1 - 0,2 is 0, not a hair below.
double withoutDust(double sum);

Quantities totalQuantities(const Movements& movements);

/// From the opening movements of that day. A row without quantity weighs 1 in the price.
OpeningStock openingStock(const Movements& movements, QDate day);

/// The opening stock and every purchase, as one lot. 0 unless that lot is above the least quantity.
AveragePrice periodAverage(const OpeningStock& opening, const Movements& movements, double leastQuantity);

enum class Reasons { All, UpdatingTheAverage };
/// Each load is averaged with the stock on hand at that moment.
AveragePrice movingAverage(const OpeningStock& opening, const Movements& movements, Reasons reasons);

} // namespace torvi::warehouse

#pragma once

#include "documents/values/OrderLine.h"
#include "documents/values/Valuation.h"

namespace torvi::documents {

struct TInfoLav {
    QString code;
    double value = 0;
    double quantity = 0;
    bool changed = false;
};

struct TInfoArt {
    QString code;
    QString serial;
    double value = 0;
    double quantity = 0;
    ValuedMovement movement;
    bool changed = false;
};

/// One launch of a production: the materials and the processing steps that went into its products.
struct Launch {
    int production = 0;
    int id = 0;
    OrderLine orderLine;
    std::vector<TInfoArt> products;
    std::vector<TInfoArt> materials;
    std::vector<TInfoLav> steps;
};

/// Nothing when no launch produced the serial. Throws when the movement reasons are not set, or a product or
/// a material has no movement.
std::optional<Launch> findLaunch(SessionCell session, db::Transaction& transaction,
                                 const QString& productSerial);

} // namespace torvi::documents

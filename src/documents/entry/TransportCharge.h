#pragma once

#include "session/TabX.h"

namespace torvi::documents {

/// As typed on a document.
struct Transport {
    std::optional<int> carrier;
    std::optional<int> carriageTerms;
    QString transportBy; ///< "VETTORE" when a carrier does it.
    double charge = 0;
};

/// When "AssCostiTraspAuto" is on, documents with the carriage terms of "PortoCostiTraspAuto" are charged
/// their carrier's cost. A missing charge is added with a notice; one that is out of place, or is another
/// amount, is changed if the operator agrees. Returns the new charge, or nothing when it stays.
std::optional<double> checkTransportCharge(SessionCell session, const Transport& transport);

} // namespace torvi::documents

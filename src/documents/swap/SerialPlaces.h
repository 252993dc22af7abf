#pragma once

#include "platform/firebird/Transaction.h"

/// Where the two serials of a swap are before it.
namespace torvi::documents {

/// A row of a document. What is not known is null.
struct RowPlace {
    db::Value document, line, date, number, row;
};

struct SerialPlaces {
    RowPlace note;
    db::Value movement; ///< In MOVORD.
    RowPlace order;
    db::Value reservation; ///< On the portal.
};

struct SwapPlaces {
    SerialPlaces reserved;
    SerialPlaces shipped;
};

/// Nothing when the reserved serial is not on that delivery note. The shipped one is sought in the warehouse
/// of the note's line: on a delivery note that is no picking list, else among the order movements, else on an
/// order.
std::optional<SwapPlaces> findPlaces(db::Transaction& transaction, int note, const QString& reserved,
                                     const QString& shipped);

} // namespace torvi::documents

#pragma once

#include "session/TabX.h"

/// The parcels of a document's packing list. Cancelled ones count nowhere, so their progressive can be given
/// again. Each operation has a transaction of its own, and commits it at once; a read that fails throws.
namespace torvi::documents {

struct PackedDocument {
    int id = 0;
    QString line;
};

struct NewParcel {
    PackedDocument document;
    QDate documentDate;
    QString documentNumber;
    int totalParcels = 0; ///< The caller's figure: it is stored, not checked.
    int labelCopies = 0;
    QString cartonSerial;
    QString cartonType;
};

/// "PrefissoCollo", then the ID zero-filled, or cut, to "NCarRiempCollo" characters (6 unless set).
QString parcelCode(SessionCell session, int parcel);

// These tell the operator when they fail.
/// With the document's next progressive. Returns its ID; throws when the date is not one.
std::optional<int> addParcel(SessionCell session, const NewParcel& parcel);
/// With its contents, or not at all. A parcel that does not exist is no failure.
bool deleteParcel(SessionCell session, int parcel);
/// The newest first, stopping at the first failure.
bool deleteEmptyParcels(SessionCell session, const PackedDocument& document, int atMost);

/// Sets every parcel's total to -1. It fails without a message.
bool voidParcelTotal(SessionCell session, const PackedDocument& document);

int countParcels(SessionCell session, const PackedDocument& document);
int countFilledParcels(SessionCell session, const PackedDocument& document);
/// Empty when no parcel has that progressive.
QString parcelCodeAt(SessionCell session, const PackedDocument& document, int progressive);
int packedQuantity(SessionCell session, int parcel);

/// Where an article is: "1=10;D=40x30x20;P=5,5;2=4;" for ten in parcel 1, with dimensions and weight, and
/// four in parcel 2.
QString packingSummary(SessionCell session, const PackedDocument& document, const QString& article,
                       const QString& extension);

} // namespace torvi::documents

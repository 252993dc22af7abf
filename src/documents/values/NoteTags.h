#pragma once

#include <QStringList>

/// The tags in which a document row's note carries the values agreed for a production:
/// `<FIN:article;value>`, `<ART:article>`, `<SER:serial;value>`, `<LAV:step;value>` and `<Q UDM2:quantity>`.
namespace torvi::documents {

/// The texts of the closed tags. Reading stops at a "<" inside a tag.
QStringList noteTags(const QString& note);

/// A product, a material or a processing step, as a note tells it.
struct AgreedItem {
    QString code;
    QString serial;
    double value = 0;
    double quantity = 0;
};

struct AgreedValues {
    std::vector<AgreedItem> products;
    std::vector<AgreedItem> materials;
    std::vector<AgreedItem> steps;
};

/// The row is either the one product, whose materials are in the note, or, when the note has a "<FIN:", the
/// one material, whose products are; its own value counts as 0. So does a number without the decimal comma.
AgreedValues agreedValues(const QString& note, const AgreedItem& row);

/// Those of the "SER:" tags, each once whatever its case, in the note's order.
QStringList taggedSerials(const QString& note);

/// The note with that value in the serial's first tag, which is left alone if it is never closed.
/// Nothing when the serial has no tag.
std::optional<QString> withSerialValue(QString note, const QString& serial, double value);

} // namespace torvi::documents

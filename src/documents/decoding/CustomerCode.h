#pragma once

#include "documents/decoding/OldestCode.h"
#include "warehouse/DMMagF.h"

#include <array>

namespace torvi::documents {

/// Whether the customisation model is the one whose barcodes can be decoded; if not, warns the operator.
bool checkDecodingModel(const QString& model);

/// A customer's serial barcode, which carries its article's classifications and extension at fixed places.
/// "CompSeriali" chooses the layout, and is read anew for each code. A code that is too short, an unknown
/// classification and the layout "Standard6" give empty texts; only the database's failures throw.
class CustomerCode {
public:
    CustomerCode(SessionCell session, TDataModuleMagF& warehouse, const QString& code);

    QString articleCode() const;
    /// By the oldest layout, whichever is in use.
    QString secondCode() const { return oldest_.secondCode(); }
    /// The article's own, or else a new random one, which is recorded at once.
    QString thirdCode() const;
    QString extension() const;
    QString description() const;
    /// Levels 1 to 5. Only the oldest layout needs the texts of levels 2 and 3 to decode those below them.
    QString classification(int level, const QString& class2 = {}, const QString& class3 = {}) const;

private:
    struct Layout;
    using Levels = std::array<TClassifRecord, 5>;

    const Layout* layout() const;
    QString decodeLevel(const Layout& layout, int level) const;
    std::optional<Levels> CaricaClassificazioni(const Layout& layout) const;

    TDataModuleMagF& warehouse_;
    Classifications tables_;
    OldestCode oldest_;
    QString code_;
    int layoutNumber_;
};

} // namespace torvi::documents

#pragma once

#include "session/TabX.h"

namespace torvi::warehouse {

/// The column of the article master that an article's pictures are named after.
enum class PictureKey {
    Code,
    Code2,
    Code3,
    Classification1,
    Classification2,
    Classification3,
    Classification4,
    Classification5,
    Classification6,
    FreePicture,
};

/// The company-wide settings that the warehouse module holds for its callers, each under its key's name.
struct CompanySettings {
    /// Throws when a number of decimals or a switch cannot be read.
    explicit CompanySettings(TTabXForm& session);

    int Decimali;                     ///< Of prices and amounts.
    int DecimaliImportiTot;           ///< Of a document's totals.
    QString MascheraDecimaliMigliaia; ///< ",0.00"
    QString MascheraDecimali;         ///< "0.##"
    QString ModelloPersonalizzazioni; ///< "BASE" unless the company is customised.
    QString DataIniArrotondTestoDoc;
    /// What, besides the stock on hand, counts towards the usable quantity.
    bool SommaPrecarichi, SottraiPrescarichi, SommaOrdF, SottraiOrdC, SottraiDifettosi;
    PictureKey ImmaginiCollegateA;
    bool TipoQtaVendita; ///< The setting says "Quantita".
};

/// Stores null in the setting, and commits the session's transaction. It fails without a message.
bool clearSetting(TTabXForm& session, const QString& name, Scope scope);

} // namespace torvi::warehouse

#pragma once

#include "automation/stickers/StickerQueue.h"
#include "session/TabX.h"

namespace torvi {

/// One print of stickers. The print library reads them from two staging tables that all users share, so call
/// `StampaConLog` straight after `PreparaDatiStick`, with no question in between.
class TStampaStick {
public:
    TStampaStick(SessionCell session, std::vector<TStickInfo> stickers);

    /// Throws when the installation has no sticker project.
    void checkReport() const;
    /// Makes the staging tables when they are missing, and fills them with two stickers a row.
    void PreparaDatiStick();
    /// The log comes first: it lets the run be loaded again even when the print then fails.
    void StampaConLog(bool Edita);

private:
    void stageRows();
    void ScriviLogStampa();
    void InviaRichiestaStampa(bool Edita) const;

    SessionCell session_;
    std::vector<TStickInfo> stickers_;
    QString report_;
    db::Transaction transaction_;
};

/// The barcodes of the print that was logged at that moment, in their order.
QStringList printedBarcodes(db::Connection& company, const QDateTime& printedAt);

} // namespace torvi

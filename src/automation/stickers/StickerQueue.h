#pragma once

#include "platform/dataset/MemoryDataset.h"
#include "platform/firebird/Connection.h"

namespace torvi {

struct TStickInfo {
    QString Barcode, NumeroBolla, NumeroOrdCli, Articolo;
    int Paia = 0;
};

/// The sticker of the work order with that barcode. Throws when there is none, or it has no article.
TStickInfo LeggiStickInfo(db::Connection& company, const QString& Barcode);

/// The stickers waiting to be printed, in the order in which they were scanned.
class StickerQueue {
public:
    explicit StickerQueue(db::Connection& company);

    /// Throws when the sticker is queued already or cannot be read.
    void AggiungiStick(const QString& Barcode);
    void SvuotaCoda() { ClientDataSet.emptyTable(); }

    std::vector<TStickInfo> stickers() const;

    db::MemoryDataset ClientDataSet;

private:
    db::Connection& company_;
};

int TotalePaia(const std::vector<TStickInfo>& stickers);

} // namespace torvi

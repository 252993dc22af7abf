#pragma once

#include "automation/DMTorviRobo.h"
#include "platform/dataset/QueryDataset.h"
#include "platform/ui/Dialog.h"

namespace torvi {

/// Lists the past sticker prints, newest first, for the operator to choose one.
class TStickRistampaForm : public ui::Dialog {
public:
    TStickRistampaForm(QWidget* owner, const TDataModuleTorviRobo& module);

    QDateTime DataOraSelezionata() const { return IBQuery.dateTime("DATAORA"); }

private:
    bool mayClose(ui::Answer answer) override;

    db::Transaction transaction_;
    db::QueryDataset IBQuery;
};

} // namespace torvi

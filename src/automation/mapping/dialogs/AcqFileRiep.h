#pragma once

#include "automation/mapping/MappaAuto.h"
#include "platform/ui/Dialog.h"

namespace torvi {

/// Shows the orders that a drawing fits; Ok asks to map it to them.
class TMappaFileDxFAcqFileRiepForm : public ui::Dialog {
public:
    TMappaFileDxFAcqFileRiepForm(QWidget* owner, const QString& NomeFile,
                                 const std::vector<TMappaAuto::Order>& orders);
};

} // namespace torvi

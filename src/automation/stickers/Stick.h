#pragma once

#include "automation/FeatureWindow.h"
#include "automation/stickers/StickerQueue.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"

namespace torvi {

/// Queues the stickers of the work orders that are scanned, prints them, and loads a past print again.
class TStickForm : public FeatureWindow {
public:
    explicit TStickForm(TDataModuleTorviRobo& module);

private:
    QLayout* buttons();
    QWidget* queueGrid();
    QWidget* statusBar();
    /// After any action the totals are up to date and the scanner's next code reaches its field.
    ui::Handler action(ui::Handler handler);
    void showTotals();

    void scan();
    void ButtonEliminaClick();
    void ButtonAzzeraClick();
    void print(bool Edita);
    void ButtonRistampaClick();
    void ButtonChiudiClick();

    StickerQueue queue_;
    QLineEdit* EditBarcode = ui::named<QLineEdit>("EditBarcode");
    QLabel* stickerTotal_ = ui::label("TotaleBolle");
    QLabel* pairTotal_ = ui::label("TotalePaia");
};

void ShowStickForm(int userNumber, int windowKey);

} // namespace torvi

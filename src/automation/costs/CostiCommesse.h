#pragma once

#include "automation/FeatureWindow.h"
#include "grid/QZVGrid.h"
#include "platform/ui/Controls.h"

namespace torvi {

/// The cost-centre rows, and the button that completes them with times and costs per pair.
class TCostiCommesseForm : public FeatureWindow {
public:
    explicit TCostiCommesseForm(TDataModuleTorviRobo& module);

private:
    void layOut();
    void Inizializzazione();
    void AggiornaGriglia();
    void ButtonAggiornaClick();
    void FormClose() override;

    db::Transaction transaction_{module().GetDatabase(), db::mask::serverDefault, db::View::PerAction};
    db::QueryDataset QueryDati{transaction_};
    QLineEdit* EditCostoOrario = ui::named<QLineEdit>("EditCostoOrario");
    TQZVGrid* GridDati = ui::named<TQZVGrid>("GridDati");
    QPlainTextEdit* MemoRiepilogo = ui::memo("MemoRiepilogo");
};

void ShowCostiCommesseForm(int userNumber, int windowKey);

} // namespace torvi

#pragma once

#include "automation/conversion/ConversionFrame.h"
#include "automation/conversion/batch/ElabLayHandler.h"

#include <QTableView>

namespace torvi {

/// Work orders scanned into a list, and sent to the cutting software together.
class TConversioneDxfMultiplaFrame : public ConversionFrame {
public:
    TConversioneDxfMultiplaFrame(TDataModuleTorviRobo& module, const QCheckBox* CheckControlloCodici);

    void ElaboraLAY(LayMode mode) override;
    /// Asks when the list holds work orders that were never sent.
    bool mayClose() const;

private:
    enum class State { Empty = 0, Misconfigured = 1, Ready = 2, Running = 3, Finished = 4 };

    QWidget* listPane();
    void setState(State state);
    void add();
    void removeCurrent();
    void removeAll();
    bool requireRows() const;

    State state_ = State::Empty;
    TAnteprimaDAO TabAnteprima;
    TCtrlProgress progress_{this};
    TCtrlRiepilogo summary_{summaryIn(MemoRiepilogo)};
    TElabLayHandler handler_;
    QTableView* GridAnteprima = ui::named<QTableView>("GridAnteprima");
    QPushButton* ButtonAggiungi = ui::button("ButtonAggiungi", "Aggiungi");
    QPushButton* ButtonRimuoviBolla = ui::button("ButtonRimuoviBolla", "Rimuovi bolla");
    QPushButton* ButtonRimuoviTutto = ui::button("ButtonRimuoviTutto", "Rimuovi tutto");
};

} // namespace torvi

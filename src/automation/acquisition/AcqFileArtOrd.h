/*
 * Declares the window that runs the acquisition engine and shows its progress and totals, together
 * with the function that opens it.
 */
#pragma once

#include "automation/FeatureWindow.h"
#include "automation/acquisition/AcqFileArtOrdElab.h"
#include "platform/ui/Controls.h"

namespace torvi {

/// Acquires the drawings of the customer orders' articles.
class TAcqFileArtOrdForm : public FeatureWindow {
public:
    explicit TAcqFileArtOrdForm(TDataModuleTorviRobo& module);

private:
    void ButtonElaboraClick();
    TAcqFileArtOrdElab::Totals run();
    void showTotals(const TAcqFileArtOrdElab::Totals& totals);

    QPushButton* ButtonElabora = ui::button("ButtonElabora", "Elabora", QStyle::SP_MediaPlay);
    QPlainTextEdit* MemoRiepilogo = ui::memo("MemoRiepilogo");
    QProgressBar* BarraProgresso = ui::named<QProgressBar>("BarraProgresso");
    // Must stay below `MemoRiepilogo`: members are initialised in declaration order, and the
    // engine's summary captures that pointer.
    TAcqFileArtOrdElab engine_;
};

void ShowAcqFileArtOrdForm(int userNumber, int windowKey);

} // namespace torvi

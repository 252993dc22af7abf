#pragma once

#include "automation/FeatureWindow.h"
#include "platform/ui/Controls.h"
#include "workorders/ScannerEdit.h"
#include "workorders/station/WorkOrderScan.h"

namespace torvi {

/// The barcode station. Each scanned work order is committed, and goes into the selected delivery note if
/// there is one. The remnant station and the leather return note start from here too.
class TLavorazioniQJForm : public FeatureWindow {
public:
    explicit TLavorazioniQJForm(TDataModuleTorviRobo& module);

private:
    QWidget* notePanel();
    QLayout* buttonRow();

    void processCode(const QString& code);
    void ButtonSelezionaDDTClick();
    void ButtonGeneraDDTResoPelliClick();
    void MostraDDT(const std::optional<OpenNote>& note);

    std::optional<int> noteId_;

    ScannerEdit* EditCodiceLavorazione = new ScannerEdit([this](const QString& code) { processCode(code); });
    QLabel* LabelDDTCorrente = ui::label("LabelDDTCorrente", "DDT Corrente:");
    QLabel* LabelDDTLinea = ui::label("LabelDDTLinea");
    QLabel* LabelDDTNumero = ui::label("LabelDDTNumero");
    QLabel* LabelDDTData = ui::label("LabelDDTData");
    QLabel* LabelDDTRagSoc = ui::label("LabelDDTRagSoc");
    QPushButton* ButtonAnnullaSelezDDT = EditCodiceLavorazione->sideButton(
        "ButtonAnnullaSelezDDT", "Annulla selez.", [this] { MostraDDT({}); });
    QPlainTextEdit* MemoAttivita = ui::memo("MemoAttivita");
    QWidget* PanelClient;
};

void ShowLavorazioniQJForm(int userNumber, int windowKey);

} // namespace torvi

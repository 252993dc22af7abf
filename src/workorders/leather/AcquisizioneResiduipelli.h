#pragma once

#include "platform/dataset/QueryDataset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatasetView.h"
#include "platform/ui/Dialog.h"
#include "workorders/ScannerEdit.h"
#include "workorders/leather/Remnants.h"

namespace torvi {

/// The leather remnant station. The first code that is scanned picks the incoming note; the following ones
/// are its hides. In the grid, a hide with a residual is green and an unloaded one yellow.
class TAcquisizioneResiduipelliForm : public ui::Dialog {
public:
    TAcquisizioneResiduipelliForm(QWidget* owner, SessionCell session);

private:
    class PreviewModel;

    QWidget* notePanel();
    void keyPressEvent(QKeyEvent* event) override;
    /// Residuals typed and not unloaded are lost with the window, so the operator is asked first.
    bool mayClose(ui::Answer) override;

    void processCode(const QString& code);
    void Elabora(const QString& code);
    void ElaboraSeriale(const QString& serial);
    void ElaboraSeriale2(const QString& serial);
    void ButtonSettaZeroNoPelleClick();
    void CheckPelleSingolaClick();
    void ButtonImpostazioniClick();
    void ControllaPelli();
    void showNote();
    void showHide(const db::Record& hide);
    void showResiduals();

    SessionCell session_;
    std::optional<Remnants> remnants_;
    db::QueryDataset QueryAnteprima{session_->IBTransaction1};

    ScannerEdit* EditCodiceLavorazione = new ScannerEdit([this](const QString& code) { processCode(code); });
    QCheckBox* CheckPelleSingola =
        ui::named<QCheckBox>("CheckPelleSingola", "Caricamento sfrido pelle singola");
    QLabel* LabelDDTNumero = ui::label("LabelDDTNumero");
    QLabel* LabelDDTData = ui::label("LabelDDTData");
    QLabel* LabelQtaSfrido = ui::label("LabelQtaSfrido");
    QPushButton* ButtonSettaZeroNoPelle =
        EditCodiceLavorazione->sideButton("ButtonSettaZeroNoPelle", "Setta a zero articoli no pelle",
                                          [this] { ButtonSettaZeroNoPelleClick(); });
    QWidget* PanelDDT = notePanel();
    ui::DatasetView* GridAnteprima;
};

} // namespace torvi

/*
 * Declares a settings window in three pages, with its own load, check and save steps, and the
 * function that opens it for a user and a window key.
 */
#pragma once

#include "automation/FeatureWindow.h"
#include "platform/ui/Controls.h"
#include "session/windows/EditData.h"

#include <QSpinBox>
#include <QTabWidget>

namespace torvi {

/// The automation's folders, converter, order line and time limit. Nothing is saved until every path exists.
class TIniTorviRoboForm : public FeatureWindow {
public:
    explicit TIniTorviRoboForm(TDataModuleTorviRobo& module);

private:
    QWidget* acquisitionPage();
    QWidget* conversionPage();
    QWidget* exchangePage();

    void load();
    bool check();
    bool save();
    void ButtonOkClick();
    bool refuse(QWidget* control, const QString& message);

    // The default initialisers set these pointers after the FeatureWindow base is built and before
    // the constructor's body runs, so the page methods can use the controls in any order.
    QTabWidget* NotebookClient = ui::named<QTabWidget>("NotebookClient");
    QComboBox* Pg1_ComboLineaOrdCli = ui::named<QComboBox>("Pg1_ComboLineaOrdCli");
    TEditData* Pg1_EditDataInizioOrd = ui::named<TEditData>("Pg1_EditDataInizioOrd");
    QCheckBox* Pg1_CheckSoloOrdImp =
        ui::named<QCheckBox>("Pg1_CheckSoloOrdImp", "Considera solo ordini non impegnati");
    QLineEdit* Pg1_EditPrefissiArt = ui::named<QLineEdit>("Pg1_EditPrefissiArt");
    QSpinBox* Pg3_SpinTempoLimiteElabLay = ui::named<QSpinBox>("Pg3_SpinTempoLimiteElabLay");
};

void ShowIniTorviRoboForm(int userNumber, int windowKey);

} // namespace torvi

/*
 * Declares the import window, which owns the settings, the history and the document module that
 * its runs work with.
 */
#pragma once

#include "automation/FeatureWindow.h"
#include "documents/DMDocF.h"
#include "platform/ui/Controls.h"
#include "workorders/import/ImportHistory.h"
#include "workorders/import/ImportSettings.h"

#include <QElapsedTimer>

namespace torvi {

/// Imports a customer's work-order files. What is typed here counts at once, and is saved at closing.
class TImportBolleLavoroBForm : public FeatureWindow {
public:
    explicit TImportBolleLavoroBForm(TDataModuleTorviRobo& module);

private:
    // The edit starts with the value of the given field and writes each change back to it.
    QLineEdit* settingEdit(const QString& name, QString ImportSettings::*setting);
    QLayout* folderRows();
    QLayout* documentGroups();
    QWidget* ftpPanel();

    void ButtonAcquisisciClick();
    void showProgress(int done, int total);
    void FormClose() override { settings_.save(session()); }

    TDataModuleDocF documents_{session()};
    // Loaded before the constructor's body runs, since the edits made there take their first text
    // from it.
    ImportSettings settings_ = ImportSettings::load(session());
    // Kept across runs, so that a later one can continue an order begun earlier.
    ImportHistory history_;

    QCheckBox* CheckBoxFTP = ui::named<QCheckBox>("CheckBoxFTP", "Acquisizione da FTP");
    QCheckBox* CheckBoxStampaSeriali =
        ui::named<QCheckBox>("CheckBoxStampaSeriali", "Stampa seriali pelli durante acquisizione");
    QPlainTextEdit* MemoLog = ui::memo("MemoLog");
    QProgressBar* BarraProgresso = ui::named<QProgressBar>("BarraProgresso");
    // Invalid until the first paint, which is therefore not held back.
    QElapsedTimer sincePainted_;
};

void ShowImportBolleLavoroBForm(int userNumber, int windowKey);

} // namespace torvi

/*
 * Declares the window that holds the two conversion pages and the choices common to them. The
 * pages hang on the window's own controls: they receive the check box when they are built, and the
 * layout mode with each click.
 */
#pragma once

#include "automation/FeatureWindow.h"
#include "automation/conversion/ConversionFrame.h"

#include <QButtonGroup>
#include <QStackedWidget>

namespace torvi {

class TConversioneDxfMultiplaFrame;

/// From a scanned work order to its checked layouts, one at a time or in a batch.
class TConversioneDxfForm : public FeatureWindow {
public:
    explicit TConversioneDxfForm(TDataModuleTorviRobo& module);

private:
    QLayout* options();
    void addPage(ConversionFrame* frame);
    void showPage(int index);
    QLineEdit* codeField() const;
    void focusCode();
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void FormClose() override;

    // The checked id is an index into NotebookClient.
    QButtonGroup* pages_ = new QButtonGroup(this);
    // The checked id is a value of LayMode.
    QButtonGroup* layModes_ = new QButtonGroup(this);
    QCheckBox* CheckControlloCodici =
        ui::named<QCheckBox>("CheckControlloCodici", "Abilita controllo codici letti da pistola");
    QStackedWidget* NotebookClient = ui::named<QStackedWidget>("NotebookClient");
    // The notebook owns the page, and this pointer only gives access to what ConversionFrame does
    // not offer.
    TConversioneDxfMultiplaFrame* batch_ = nullptr;
};

void ShowConversioneDxfForm(int userNumber, int windowKey);

} // namespace torvi

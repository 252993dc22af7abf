/*
 * Declares a window in which one set of filter fields drives both a preview of the orders and the
 * run that names them. The grid's query and transaction last as long as the window, whereas the
 * engine and its transaction exist only for one click.
 */
#pragma once

#include "automation/FeatureWindow.h"
#include "grid/QZVGrid.h"
#include "platform/ui/Controls.h"
#include "session/windows/EditData.h"

namespace torvi {

class TConsolidaNomiFileElab;

/// Lists the orders of a line and a period, and gives those that lack it the name of their article's folder.
class TConsolidaNomiFileQJForm : public FeatureWindow {
public:
    explicit TConsolidaNomiFileQJForm(TDataModuleTorviRobo& module);

private:
    void layOut();
    QLayout* filterRow();
    WindowKey positionKey() const;
    void FormClose() override;

    QString previewStatement() const;
    // Empty when the filter can be used, otherwise the message for the user.
    QString filterFault() const;
    // Reopens the query in a restarted transaction. With true it looks for the order that was
    // current and puts it back at the same height in the view.
    void Aggiorna(bool MantieniPosizione);
    void ButtonAnteprimaClick();

    void ButtonConsolidaClick();
    void configure(TConsolidaNomiFileElab& engine);
    void SegnalaAnomalia(const QString& NDocumento, QDate DataDocumento, const QString& Messaggio);
    void summarise(const TConsolidaNomiFileElab& engine);
    void ButtonConsolidaHelpClick();

    // Must stay above the query, which is built on it, since members are initialised in the order
    // of their declaration. The base class is ready by then, so module() can be called here.
    db::Transaction IBTransaction{module().GetDatabase(), db::mask::serverDefault, db::View::PerAction};
    db::QueryDataset IBQuery{IBTransaction};
    QComboBox* ComboLinea = ui::named<QComboBox>("ComboLinea");
    TEditData* EditDataInizio = ui::named<TEditData>("EditDataInizio");
    TEditData* EditDataFine = ui::named<TEditData>("EditDataFine");
    TQZVGrid* QZVGrid = ui::named<TQZVGrid>("QZVGrid");
    QPlainTextEdit* MemoRiepilogo = ui::memo("MemoRiepilogo");
    QWidget* PanelRiepilogo =
        ui::panel("PanelRiepilogo", ui::column({ui::label("LabelRiepilogo", " Riepilogo:"), MemoRiepilogo}));
    QLabel* StatusBar = ui::label("StatusBar", "Totale record: 0");
};

void ShowConsolidaNomiFileQJForm(int userNumber, int windowKey);

} // namespace torvi

/*
 * Shows the cost centres in a grid and, at a click, has them consolidated with the hourly cost
 * that the operator typed. The grid reads through the window's own transaction while the
 * consolidation works in the session's `IBTransaction1`, so the grid has to be reloaded before it
 * shows what a run stored. The hourly cost is read from the user's settings when the window is set
 * up and goes back there when it closes.
 */
#include "automation/costs/CostiCommesse.h"

#include "automation/BusyPanel.h"
#include "automation/StartRoad.h"
#include "automation/costs/CostCentres.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Messages.h"

#include <QSplitter>

namespace torvi {
namespace {

constexpr int gridSituation = 8;
constexpr char hourlyCostKey[] = "CostiCommesseCostoOrario";
constexpr int smallestPane = 100;
// Both stop at two decimals, but a measure drops closing zeros: 12.50 seconds show as 12.5, while
// a cost keeps its second digit.
constexpr db::NumberFormat money{.decimals = 2}, measure{.decimals = 2, .keepsZeros = false};

} // namespace

TCostiCommesseForm::TCostiCommesseForm(TDataModuleTorviRobo& module) : FeatureWindow(module, "Costi Commesse")
{
    layOut();
    // Comes after the layout, since it sets the focus to a field that must already stand in this
    // window.
    Inizializzazione();
}

void TCostiCommesseForm::layOut()
{
    QPushButton* update =
        ui::button("ButtonAggiorna", "Aggiorna consolidamenti tempi e costi", QStyle::SP_BrowserReload);
    QPushButton* leave = ui::button("ButtonChiudi", "Chiudi", QStyle::SP_DialogCloseButton);
    ui::onClick(update, [this] { ButtonAggiornaClick(); });
    ui::onClick(leave, [this] { close(); });
    EditCostoOrario->setAlignment(Qt::AlignRight);
    EditCostoOrario->setMaximumWidth(100);

    auto* splitter = ui::named<QSplitter>("SplitterClient", Qt::Vertical);
    splitter->addWidget(ui::panel({}, ui::column({ui::label("LabelGrid", "Centri costo:"), GridDati})));
    splitter->addWidget(ui::panel({}, ui::column({ui::label("LabelMemo", "Riepilogo:"), MemoRiepilogo})));
    splitter->setChildrenCollapsible(false);
    for (QWidget* pane : {splitter->widget(0), splitter->widget(1)})
        pane->setMinimumHeight(smallestPane);
    // The grid starts with four fifths of the height, and as the only pane with a stretch factor
    // it also takes what a taller window adds.
    splitter->setSizes({480, 120});
    splitter->setStretchFactor(0, 1);
    setLayout(ui::column({ui::row({ui::label("ButtonCostoOrario", "Costo orario"), EditCostoOrario, update,
                                   ui::stretch, leave}),
                          ui::grow(splitter)}));
    resize(1250, 680);
}

void TCostiCommesseForm::Inizializzazione()
{
    GridDati->showQuery(QueryDati, session(), gridSituation, "OEE_CENTRI_COSTO",
                        [] { return "SELECT * FROM OEE_CENTRI_COSTO"; });
    // The columns are floating point, so that the divisions keep their decimals; an operator reads costs in
    // cents, and pairs and seconds without the digits that they do not need.
    GridDati->datasetModel().setNumberFormats({{"TOTALE_PAIA_CENTRO_DI_COSTO", measure},
                                               {"TOTALE_TEMPI_CENTRO_DI_COSTO", measure},
                                               {"TEMPO_A_PAIO_CENTRO_DI_COSTO", measure},
                                               {"TEMPO_A_PAIO_PONDRIX", measure},
                                               {"COSTO_A_PAIO_OEE", money},
                                               {"COSTO_A_PAIO_PONDRIX", money}});
    EditCostoOrario->setText(session()->ValoreTabX(hourlyCostKey, Scope::User));
    EditCostoOrario->setFocus();
    AggiornaGriglia();
}

void TCostiCommesseForm::AggiornaGriglia()
{
    QueryDati.close();
    // The query is closed first, because its transaction ends here. The new one sees the rows that
    // other transactions have committed meanwhile.
    transaction_.restart();
    QueryDati.open();
}

void TCostiCommesseForm::ButtonAggiornaClick()
{
    const QString typed = EditCostoOrario->text();
    if (typed.isEmpty())
        return ui::showMessage("Impostare costo orario");
    // The cost is per hour and the times are in seconds: at 18 an hour, 200 seconds a pair are
    // stored as 200 * 18 / 3600 = 1 per pair.
    const auto hourlyCost = text::parseNumber(typed);
    if (!hourlyCost)
        throw Error(
            text::format("\"%s\" non è un costo orario valido: usare la virgola per i decimali", typed));

    const bool completed = ui::guarded([&] {
        // The panel lives inside the guarded call, so it is gone before the grid is reloaded,
        // whether the run ends or throws.
        const BusyPanel panel(this, "Elaborazione", true);
        consolidateCostCentres(session()->IBTransaction1, *hourlyCost, panel.bar());
    });
    if (completed)
        MemoRiepilogo->appendPlainText("Elaborazione completata");
    AggiornaGriglia(); // the rows before a failure are stored too
}

void TCostiCommesseForm::FormClose()
{
    // The text is kept as typed, without parsing: an invalid cost comes back with the next window
    // and is refused only at the click.
    session()->SettaValoreTabX(hourlyCostKey, EditCostoOrario->text(), Scope::User);
    QueryDati.close();
}

void ShowCostiCommesseForm(int userNumber, int windowKey)
{
    openFeatureWindow<TCostiCommesseForm>(userNumber, windowKey);
}

} // namespace torvi

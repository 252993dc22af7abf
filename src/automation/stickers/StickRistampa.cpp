/*
 * Shows the log of sticker prints as one row per moment, with the number of stickers in each, and
 * lets the dialog close with Ok only when there is a row to return.
 */
#include "automation/stickers/StickRistampa.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DatasetView.h"

#include <QHeaderView>

namespace torvi {

// The transaction is declared before IBQuery, so it exists when the query is built on it.
TStickRistampaForm::TStickRistampaForm(QWidget* owner, const TDataModuleTorviRobo& module)
    : Dialog(owner, "Log stampe"), transaction_(module.GetDatabase(), db::mask::serverDefault),
      IBQuery(
          transaction_,
          "select DATAORA, count(*) as TOT_RIGHE from QJ_LOG_STAMPE_STICK group by DATAORA order by DATAORA desc")
{
    TDataModuleTorviRobo::CaricaIconaForm(this);
    auto* runs = ui::named<ui::DatasetView>("DBGrid");
    runs->setSelectionBehavior(QAbstractItemView::SelectRows);
    runs->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setLayout(
        ui::column({ui::grow(runs), ui::row({ui::stretch, answerButton("ButtonOk", "Ok", ui::Answer::Ok),
                                             answerButton("ButtonCancel", "Cancel", ui::Answer::Cancel)})}));
    resize(600, 500);
    ui::centreOnScreen(this);
    IBQuery.open();
    runs->setDataset(&IBQuery);
    runs->datasetModel().setHeadings({{"DATAORA", "Data e ora"}, {"TOT_RIGHE", "Stick"}});
    runs->setFocus();
}

bool TStickRistampaForm::mayClose(ui::Answer answer)
{
    // Cancel closes in any case. Ok needs a row, because DataOraSelezionata reads the current one,
    // and an empty log has none.
    if (answer != ui::Answer::Ok || !IBQuery.isEmpty())
        return true;
    ui::warn("Nessun record selezionato");
    return false;
}

} // namespace torvi

#include "automation/mapping/dialogs/AcqFileRiep.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Controls.h"

#include <QHeaderView>
#include <QTableWidget>

namespace torvi {
namespace {

QTableWidget* tableOf(const std::vector<TMappaAuto::Order>& orders)
{
    auto* table = ui::named<QTableWidget>("ListView", static_cast<int>(orders.size()), 5);
    table->setHorizontalHeaderLabels({"Data", "Numero", "Articolo", "Modello", "Articolo alternativo"});
    for (int column = 0; const int width : {100, 130, 200, 200})
        table->setColumnWidth(column++, width);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setEditTriggers(QTableWidget::NoEditTriggers);
    table->setSelectionBehavior(QTableWidget::SelectRows);
    table->setTabKeyNavigation(false);
    for (int row = 0; const auto& [date, number, combination] : orders) {
        for (int column = 0; const QString& cell : {text::date(date), number, combination.Articolo,
                                                    combination.Modello, combination.ArticoloAlternativo})
            table->setItem(row, column++, new QTableWidgetItem(cell));
        ++row;
    }
    return table;
}

} // namespace

TMappaFileDxFAcqFileRiepForm::TMappaFileDxFAcqFileRiepForm(QWidget* owner, const QString& NomeFile,
                                                           const std::vector<TMappaAuto::Order>& orders)
    : ui::Dialog(owner, "Riepilogo ordini")
{
    QString title = "Ordini collegabili al file " + NomeFile;
    if (!orders.empty())
        title += text::format(" (%d)", orders.size());
    title += u':';
    setLayout(ui::column(
        {ui::label("LabelTitolo", title), ui::grow(tableOf(orders)),
         ui::row({ui::stretch, answerButton("ButtonOk", "Integra mappatura e chiudi", ui::Answer::Ok),
                  answerButton("ButtonAnnulla", "Annulla e chiudi", ui::Answer::Cancel)})}));
    resize(880, 594);
}

} // namespace torvi

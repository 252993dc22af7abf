/*
 * Runs the window where scanned barcodes become a queue of stickers that can be printed, trimmed
 * or replaced by a past batch. The scan field and the buttons have their handlers wrapped by
 * action, which refreshes the totals and returns the focus to the field after each one. The grid
 * shows the same dataset, inside queue_, that the handlers change. To print, a copy of the queue
 * goes to a TStampaStick; to reprint, the queue is refilled from the log.
 */
#include "automation/stickers/Stick.h"

#include "automation/Attempt.h"
#include "automation/StartRoad.h"
#include "automation/stickers/StampaStick.h"
#include "automation/stickers/StickRistampa.h"
#include "platform/text/Italian.h"
#include "platform/ui/DatasetView.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QStatusBar>

namespace torvi {

TStickForm::TStickForm(TDataModuleTorviRobo& module)
    : FeatureWindow(module, "Duplicazione stick"), queue_(module.GetDatabase())
{
    ui::setBold(EditBarcode, 1.5);
    ui::onEnter(EditBarcode, action([this] { scan(); }));
    setLayout(ui::column({ui::label("LabelBarcode", "Scansionare un barcode per aggiungere uno stick:"),
                          EditBarcode, buttons(), ui::grow(queueGrid()), statusBar()}));
    resize(700, 600);
    // The wrapper made by action refreshes the totals only after a handler has run, so the first
    // display is asked for here.
    showTotals();
    EditBarcode->setFocus();
}

QLayout* TStickForm::buttons()
{
    const auto button = [this](const char* name, const char* caption, QStyle::StandardPixmap picture,
                               ui::Handler handler) {
        QPushButton* made = ui::button(name, caption, picture);
        ui::onClick(made, action(std::move(handler)));
        return made;
    };
    return ui::row(
        {button("ButtonElimina", "Elimina", QStyle::SP_TrashIcon, [this] { ButtonEliminaClick(); }),
         button("ButtonAzzera", "Azzera", QStyle::SP_DialogResetButton, [this] { ButtonAzzeraClick(); }),
         button("ButtonStampa", "Stampa", QStyle::SP_FileDialogDetailedView, [this] { print(false); }),
         button("ButtonRistampa", "Ristampa", QStyle::SP_BrowserReload, [this] { ButtonRistampaClick(); }),
         button("ButtonEditaReport", "Edita report", QStyle::SP_FileIcon, [this] { print(true); }),
         ui::stretch,
         button("ButtonChiudi", "Chiudi", QStyle::SP_DialogCloseButton, [this] { ButtonChiudiClick(); })});
}

QWidget* TStickForm::queueGrid()
{
    auto* grid = ui::named<ui::DatasetView>("Grid");
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setDataset(&queue_.ClientDataSet);
    grid->datasetModel().setHeadings({{"Barcode", "Barcode"},
                                      {"NumeroBolla", "Numero bolla"},
                                      {"NumeroOrdCli", "Numero ordine cliente"},
                                      {"Articolo", "Articolo"},
                                      {"Paia", "Paia"}});
    // The keyboard is the scanner's, so the arrows move the queue from wherever the focus is.
    grid->setFocusProxy(EditBarcode);
    // The current row moved here is the one that ButtonEliminaClick removes.
    ui::onKey(this, Qt::Key_Up, [this] { queue_.ClientDataSet.prior(); });
    ui::onKey(this, Qt::Key_Down, [this] { queue_.ClientDataSet.next(); });
    return grid;
}

QWidget* TStickForm::statusBar()
{
    auto* bar = ui::named<QStatusBar>("StatusBar");
    bar->setSizeGripEnabled(false);
    for (QLabel* panel : {stickerTotal_, pairTotal_}) {
        panel->setMinimumWidth(150);
        bar->addWidget(panel);
    }
    return bar;
}

ui::Handler TStickForm::action(ui::Handler handler)
{
    // The handler is captured by copy, since the returned function runs after this call has ended.
    // The guard acts on leaving the scope, so totals and focus are also restored when the handler
    // returns early or throws.
    return [this, handler] {
        const auto afterwards = qScopeGuard([this] {
            showTotals();
            EditBarcode->setFocus();
        });
        handler();
    };
}

void TStickForm::showTotals()
{
    const std::vector<TStickInfo> stickers = queue_.stickers();
    stickerTotal_->setText("Totale bolle: " + text::grouped(static_cast<double>(stickers.size()), 0));
    pairTotal_->setText("Totale paia: " + text::grouped(TotalePaia(stickers), 0));
}

void TStickForm::scan()
{
    const QString barcode = EditBarcode->text();
    // Cleared before the lookup, so that a refused barcode does not stay in front of the next one.
    EditBarcode->clear();
    if (!barcode.isEmpty())
        attempt({}, [&] { queue_.AggiungiStick(barcode); });
}

void TStickForm::ButtonEliminaClick()
{
    if (!queue_.ClientDataSet.isEmpty() && ui::confirm("Eliminare lo stick corrente?"))
        queue_.ClientDataSet.remove();
}

void TStickForm::ButtonAzzeraClick()
{
    if (!queue_.ClientDataSet.isEmpty() && ui::confirm("Azzerare la coda di stampa?"))
        queue_.SvuotaCoda();
}

void TStickForm::print(bool Edita)
{
    if (queue_.ClientDataSet.isEmpty())
        return ui::warn("Nessuno stick da stampare");
    const QString refusal = "Operazione non consentita\r";
    // The job works on its own copy of the stickers. The report is checked before the question, so
    // that nobody confirms a print that has no report, and the question comes before the shared
    // tables are filled. With Edita set there is no question.
    TStampaStick job(session(), queue_.stickers());
    if (!attempt(refusal, [&] { job.checkReport(); }) || (!Edita && !ui::confirm("Avviare la stampa?")))
        return;
    if (attempt(refusal, [&] { job.PreparaDatiStick(); }))
        attempt(
            "Operazione fallita\r", [&] { job.StampaConLog(Edita); }, ui::showError);
}

void TStickForm::ButtonRistampaClick()
{
    TStickRistampaForm runs(this, module());
    if (runs.showModal() != ui::Answer::Ok)
        return;
    const QStringList barcodes = printedBarcodes(module().GetDatabase(), runs.DataOraSelezionata());
    // The barcodes are read first: if that read throws, the present queue is still whole. Of each
    // sticker the log holds only the barcode, so article, order and pairs are read anew and may
    // differ from those once printed.
    queue_.SvuotaCoda();
    for (const QString& barcode : barcodes)
        attempt("Dato stick " + barcode + "\r\n", [&] { queue_.AggiungiStick(barcode); });
    queue_.ClientDataSet.first();
}

void TStickForm::ButtonChiudiClick()
{
    if (queue_.ClientDataSet.isEmpty() || ui::confirm("Chiudere la finestra?"))
        close();
}

void ShowStickForm(int userNumber, int windowKey)
{
    openFeatureWindow<TStickForm>(userNumber, windowKey);
}

} // namespace torvi

/*
 * Shows the orders of a line and a period in a grid and runs the engine that gives them their
 * folder names. The same filter fields feed the grid's SQL text and the engine's members. The grid
 * reads through a transaction of its own, while each run gets a new one that is committed only
 * when the engine has finished. After the commit the grid is reopened, so that the new names
 * appear. Anomalies reach the summary pane through a callback during the run, and the totals
 * follow them.
 */
#include "automation/consolidation/ConsolidaNomiFileQJ.h"

#include "automation/Attempt.h"
#include "automation/BusyPanel.h"
#include "automation/StartRoad.h"
#include "automation/consolidation/ConsolidaNomiFileElab.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Messages.h"
#include "session/OpenSession.h"
#include "session/helpers/Database.h"
#include "session/helpers/Dates.h"

#include <QScrollBar>
#include <QSplitter>

namespace torvi {
namespace {

constexpr int windowSituation = 5;
constexpr int gridSituation = 6;
constexpr char lineKey[] = "ConsolidaNomiFileQJForm_Linea";
constexpr int smallestPane = 50;

constexpr char help[] =
    "La procedura analizza gli ordini individuati dal filtro, considerando per ognuno\n"
    "- 1° articolo nelle righe\n"
    "- Modello espresso con tag nelle note (<MODELLO: [Modello]>)\n"
    "- Articolo alternativo espresso con tag nelle note (<ARTICOLO: [Articolo]>)\n"
    "\n"
    "A partire dall'articolo o modello di riferimento di un ordine, compone una rosa di nomi directory possibili da ricercare in\n"
    "- Directory lavoro \"%s\"\n"
    "- Directory lavoro base \"%s\"\n"
    "\n"
    "Il sistema di matching è lo stesso che viene usato in Conversione DXF | Elabora Lay\n"
    "\n"
    "Quando trova un match, assegna all'ordine il nome della directory in ORDC.INFO3\n";

QDate dateIn(const QLineEdit* edit)
{
    return StringaInData(edit->text());
}

QString dateLiteral(QDate date)
{
    // Firebird reads a date written with dots as day, month and year, so 05.03 is the fifth of
    // March.
    return db::literal(date.toString(u"dd.MM.yyyy"));
}

} // namespace

TConsolidaNomiFileQJForm::TConsolidaNomiFileQJForm(TDataModuleTorviRobo& module)
    : FeatureWindow(module, "Consolidamento nomi file")
{
    layOut();
    // Set before the first opening below, so that the status bar already shows the total for it.
    IBQuery.afterOpen = [this] {
        StatusBar->setText(text::format("Totale record: %s",
                                        text::grouped(ContaRecordSQLSicuro(IBQuery.sql, IBTransaction), 0)));
    };
    QZVGrid->showQuery(IBQuery, session(), gridSituation, "ORDC", [this] { return previewStatement(); });

    offerOrderLines(ComboLinea, session()->ValoreTabX(lineKey));
    // Without a line the statement would have no condition on LINEA and would list the orders of
    // all lines, so the grid stays empty until one is chosen.
    if (ComboLinea->currentIndex() >= 0)
        Aggiorna(false);
    // Comes after layOut, whose resize would otherwise replace the restored size.
    CaricaPosizioneFinestra(*this, positionKey(), module.GetDatabase());
}

void TConsolidaNomiFileQJForm::layOut()
{
    auto* splitter = ui::named<QSplitter>("Splitter", Qt::Vertical);
    splitter->addWidget(QZVGrid);
    splitter->addWidget(PanelRiepilogo);
    splitter->setChildrenCollapsible(false);
    // A smaller window cuts the summary, and the grid keeps a row or two.
    for (QWidget* pane : {static_cast<QWidget*>(QZVGrid), PanelRiepilogo})
        pane->setMinimumHeight(smallestPane);
    splitter->setSizes({360, 150});
    // When the window grows, the extra height goes to the grid and the summary keeps its own.
    splitter->setStretchFactor(0, 1);
    // The summary has nothing to show until a run starts, and ButtonConsolidaClick then makes it
    // visible.
    PanelRiepilogo->hide();
    setLayout(ui::column({filterRow(), ui::grow(splitter), StatusBar}));
    resize(1250, 594);
    ComboLinea->setFocus();
}

QLayout* TConsolidaNomiFileQJForm::filterRow()
{
    QPushButton* preview = ui::button("ButtonAnteprima", "Anteprima", QStyle::SP_FileDialogContentsView);
    QPushButton* consolidate = ui::button("ButtonConsolida", "Consolida", QStyle::SP_DialogApplyButton);
    QPushButton* explain = ui::button("ButtonConsolidaHelp", "?");
    QPushButton* leave = ui::button("ButtonChiudi", "Chiudi", QStyle::SP_DialogCloseButton);
    explain->setMaximumWidth(32);
    ComboLinea->setMinimumContentsLength(12);
    ui::onClick(preview, [this] { ButtonAnteprimaClick(); });
    ui::onClick(consolidate, [this] { ButtonConsolidaClick(); });
    ui::onClick(explain, [this] { ButtonConsolidaHelpClick(); });
    ui::onClick(leave, [this] { close(); });
    return ui::row({ui::focusButton("ButtonLinea", "Linea", ComboLinea), ComboLinea,
                    ui::focusButton("ButtonDataInizio", "Data inizio", EditDataInizio), EditDataInizio,
                    ui::focusButton("ButtonDataFine", "Data Fine", EditDataFine), EditDataFine, ui::stretch,
                    preview, consolidate, explain, leave});
}

WindowKey TConsolidaNomiFileQJForm::positionKey() const
{
    return {.user = session()->NumUser, .situation = windowSituation, .project = productCode};
}

void TConsolidaNomiFileQJForm::FormClose()
{
    SalvaPosizioneFinestra(*this, positionKey(), module().GetDatabase());
    // The constructor reads this value back to choose the line at the next opening.
    session()->SettaValoreTabX(lineKey, ComboLinea->currentText());
    IBQuery.close();
}

QString TConsolidaNomiFileQJForm::previewStatement() const
{
    // The condition on ID is there so that each filter can simply add a further AND, whichever of
    // them are filled in. INFO3 is not tested, so orders that already have a name are listed too,
    // and the total can exceed the number that a run processes.
    QString statement = "SELECT * FROM ORDC\nWHERE ID IS NOT NULL";
    if (ComboLinea->currentIndex() >= 0)
        statement += "\nAND LINEA = " + db::literal(ComboLinea->currentText());
    if (DataValida(dateIn(EditDataInizio)))
        statement += "\nAND DATADOCUMENTO >= " + dateLiteral(dateIn(EditDataInizio));
    if (DataValida(dateIn(EditDataFine)))
        statement += "\nAND DATADOCUMENTO <= " + dateLiteral(dateIn(EditDataFine));
    return statement;
}

QString TConsolidaNomiFileQJForm::filterFault() const
{
    // An empty result means that the filter can be used. The checks go from left to right through
    // the fields, and the first fault is the one reported.
    const QDate first = dateIn(EditDataInizio), last = dateIn(EditDataFine);
    if (ComboLinea->currentIndex() < 0)
        return "E' obbligatorio specificare una linea";
    if (first == unreadableDate)
        return "Data inizio non valida";
    if (last == unreadableDate)
        return "Data fine non valida";
    // The order of the dates matters only when both are given, so a period open at one end passes.
    // Equal dates pass too and select a single day.
    return DataValida(first) && DataValida(last) && last < first ? "Range date non valido" : "";
}

void TConsolidaNomiFileQJForm::ButtonAnteprimaClick()
{
    if (const QString fault = filterFault(); !fault.isEmpty())
        return ui::warn(fault);
    Aggiorna(false);
}

void TConsolidaNomiFileQJForm::Aggiorna(bool MantieniPosizione)
{
    // The ID and the offset must be read before the query closes. The ID identifies the order
    // afterwards, since its row number may have changed.
    const db::Value currentId = MantieniPosizione && !IBQuery.isEmpty() ? IBQuery.value("ID") : db::null;
    // The distance of the current row from the top of the view. With row 40 current and row 35 on
    // top it is 5, and if the order is then found at row 42, the view scrolls to row 37.
    const int rowsAbove = IBQuery.currentRow() - QZVGrid->rowAt(0);
    IBQuery.close();
    // Under snapshot isolation, Firebird's default, the old transaction would go on showing the
    // data as they were when it began. The restart lets the query see what has been committed
    // since, and it must fall between the closing and the opening.
    IBTransaction.restart();
    IBQuery.open();
    if (!currentId.isNull() && IBQuery.locate({{"ID", currentId}}))
        QZVGrid->verticalScrollBar()->setValue(IBQuery.currentRow() - rowsAbove);
}

void TConsolidaNomiFileQJForm::ButtonConsolidaClick()
{
    MemoRiepilogo->clear();
    // Declared before the engine, which keeps a reference to it, so that it outlives the engine.
    // The nowait mode makes a locked order fail at once instead of holding up the batch.
    const auto transaction = CreaTransazioneNowait(module().GetDatabase());
    TConsolidaNomiFileElab engine(*transaction);
    configure(engine);

    // The panel lives inside the lambda, so it is gone before the question or an error message
    // appears. The run below is built in the same way.
    const auto prepare = [&] {
        const BusyPanel panel(this, "Verifica dati", false);
        engine.Prepara();
    };
    // The question comes only after a successful preparation. A refusal leaves here before any
    // order has been written.
    if (!attempt("Elaborazione non consentita\r\n", prepare) || !ui::confirm("Avviare l'elaborazione?"))
        return;
    PanelRiepilogo->show();
    const auto run = [&] {
        const BusyPanel panel(this, "Elaborazione", true);
        // The bar belongs to the panel, so the pointer is good only until this lambda ends, and
        // Esegui must be called within it.
        engine.Progresso = panel.bar();
        engine.Esegui();
        // All names of the batch are committed together. Being inside the attempt, a failed commit
        // is reported as a failed run, and an exception from Esegui skips the commit.
        transaction->commit();
    };
    if (!attempt("Elaborazione fallita\r\n", run))
        return;
    summarise(engine);
    // Must follow the commit, since the grid's transaction cannot see uncommitted names. The
    // position is kept, so the user stays on the same order.
    Aggiorna(true);
    ui::inform("Elaborazione completata");
}

void TConsolidaNomiFileQJForm::configure(TConsolidaNomiFileElab& engine)
{
    engine.DirectoryFileLavoro = module().GetConvDxf_DirFileLavoro();
    engine.DirectoryFileLavoroBase = module().GetConvDxf_DirFileLavoroBase();
    engine.Linea = ComboLinea->currentText();
    engine.DataInizio = dateIn(EditDataInizio);
    engine.DataFine = dateIn(EditDataFine);
    // Esegui calls this directly while it runs, so each anomaly is added to the summary in the
    // order in which it occurs.
    engine.OnAnomalia = std::bind_front(&TConsolidaNomiFileQJForm::SegnalaAnomalia, this);
}

void TConsolidaNomiFileQJForm::SegnalaAnomalia(const QString& NDocumento, QDate DataDocumento,
                                               const QString& Messaggio)
{
    MemoRiepilogo->appendPlainText(ui::displayed(
        text::format("Ordine n. %s del %s: %s", NDocumento, text::date(DataDocumento), Messaggio)));
}

void TConsolidaNomiFileQJForm::summarise(const TConsolidaNomiFileElab& engine)
{
    // The empty line separates the totals from the anomalies listed above them, and is not needed
    // when there are none.
    if (engine.NumeroAnomalie > 0)
        MemoRiepilogo->appendPlainText({});
    MemoRiepilogo->appendPlainText(
        text::format("> Elaborati %s record\n> Assegnati %s valori\n> Trovate %s anomalie",
                     text::grouped(engine.NumeroOrdini, 0), text::grouped(engine.NumeroAssegnati, 0),
                     text::grouped(engine.NumeroAnomalie, 0)));
}

void TConsolidaNomiFileQJForm::ButtonConsolidaHelpClick()
{
    // The two placeholders of the text are filled in order, first the work folder and then the
    // base folder.
    ui::inform(
        text::format(help, module().GetConvDxf_DirFileLavoro(), module().GetConvDxf_DirFileLavoroBase()));
}

void ShowConsolidaNomiFileQJForm(int userNumber, int windowKey)
{
    openFeatureWindow<TConsolidaNomiFileQJForm>(userNumber, windowKey);
}

} // namespace torvi

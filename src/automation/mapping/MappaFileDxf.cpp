/*
 * Builds the mapping window and runs its three jobs: mapping a folder, copying the mapped drawings
 * out and acquiring incoming ones. Each job creates an engine, lets it check its preconditions,
 * asks the user to confirm and then runs it under a busy panel. Mapping and copying report into
 * the summary box, while acquisition asks about each drawing through FileGiaMappato or NuovoFile.
 * The grid reads through the window's own transaction and is reopened after a job to show the new
 * rows.
 */
#include "automation/mapping/MappaFileDxf.h"

#include "automation/Attempt.h"
#include "automation/BusyPanel.h"
#include "automation/StartRoad.h"
#include "automation/Summary.h"
#include "automation/mapping/CopiaFileMappa.h"
#include "automation/mapping/DrawingFolders.h"
#include "automation/mapping/MappaFileDxfElab.h"
#include "automation/mapping/dialogs/AcqFileDaMappare.h"
#include "grid/QZVGrid.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/windows/Notices.h"
#include "session/windows/SelDir.h"

#include <QAction>
#include <QSplitter>

namespace torvi {
namespace {

constexpr int gridSituation = 2;

constexpr char mappingHelp[] =
    R"help(- Se c'è un articolo alternativo (<ARTICOLO: xxx>) specificato nelle note, esegue la RicercaAlternativo
- Altrimenti se c'è un modello (<MODELLO: xxx>) specificato nelle note, esegue la RicercaModello
- Se non c'è un modello o RicercaModello non è andata a buon fine, esegue RicercaArticolo

> RicercaAlternativo
  unico tentativo: Match esatto

> RicercaModello
  1° tentativo: Match esatto
  2° tentativo: Sostituzione "." con "-"
  3° tentativo: Aggiunta prefisso "ART-"

> RicercaArticolo
  1° tentativo: Match esatto
    A) Valore inizia con "BC"
       2° tentativo: Sostituzione "." con "-"
       3° tentativo: Troncatura dopo ultimo suffisso delimitato da "-" (separatore incluso)
    B) Valore non inizia con "BC"
       2° tentativo: Aggiunta prefisso "ART-" + Sostituzione "." con "-"
       3° tentativo: Troncatura dopo ultimo suffisso delimitato da "-" (separatore incluso))help";

// Needs a drawing that has a mapping, since it is dereferenced without a test. A file with the
// same date as the stored one does not count as older and gets the ordinary question.
ui::Answer askToReplace(QWidget* window, const IncomingDrawing& drawing, int total)
{
    const QString heading = text::format("File %d di %d\n\nAttenzione\n", drawing.Contatore, total);
    if (drawing.FilePiuVecchio()) {
        TSegnalazCorvanForm question(window);
        question.ImpostaMessaggio(
            heading +
            text::format("Il file %s del %s è più vecchio di quello acquisito in precedenza del %s.\n"
                         "Acquisisco lo stesso?",
                         drawing.file.name, text::dateTime(drawing.file.modified),
                         text::dateTime(drawing.mapping->modified)));
        return question.showModal();
    }
    const ArticleReference& mapped = drawing.mapping->combination;
    QString line = text::format("Il file %s è già presente a sistema per l'articolo %s", drawing.file.name,
                                mapped.Articolo);
    // The model is named just when the mapping has one, as in "per l'articolo A1, modello M1".
    if (!mapped.Modello.isEmpty())
        line += ", modello " + mapped.Modello;
    return ui::show({.kind = ui::Message::Kind::Question,
                     .text = heading + line + "\nProcedo ad effettuare un aggiornamento?",
                     .buttons = {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel}});
}

} // namespace

TMappaFileDxfForm::TMappaFileDxfForm(TDataModuleTorviRobo& module)
    : FeatureWindow(module, "Mappatura file Dxf"),
      transaction_(module.GetDatabase(), db::mask::noWait, db::View::PerAction)
{
    QPushButton* pick = ui::button("ButtonDirectory", "Cartella file dxf", QStyle::SP_DirOpenIcon);
    QPushButton* acquire = ui::button("ButtonAcquisisci", "Acquisisci file in arrivo", QStyle::SP_ArrowDown);
    ui::onClick(pick, [this] { pickFolderInto(EditDirectory); });
    ui::onClick(acquire, [this] { ButtonAcquisisciClick(); });
    setLayout(ui::column(
        {ui::row({pick, ui::grow(EditDirectory), acquire}), ui::grow(gridAndSummary()), buttons()}));
    resize(951, 594);
    EditDirectory->setText(module.GetMappaFileDxfDir());
    // Comes last because gridAndSummary, called while the layout is built, has to connect
    // QueryDati to the grid first.
    RiapriDati();
}

QWidget* TMappaFileDxfForm::gridAndSummary()
{
    auto* grid = ui::named<TQZVGrid>("GridDati");
    auto* splitter = ui::named<QSplitter>("SplitterClient", Qt::Vertical);
    // Keeps the user from dragging either pane down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(
        ui::panel("PanelGrid", ui::column({ui::label("LabelGrid", "Mappatura files:"), ui::grow(grid)})));
    splitter->addWidget(
        ui::panel("PanelMemo", ui::column({ui::label("LabelMemo", "Riepilogo:"), ui::grow(MemoRiepilogo)})));
    // Qt shares out the real height in proportion to these numbers, so the grid gets about two
    // thirds.
    splitter->setSizes({340, 160});
    grid->showQuery(QueryDati, session(), gridSituation, "QJ_MAPPA_DXF",
                    [] { return "SELECT * FROM QJ_MAPPA_DXF"; });
    return splitter;
}

QLayout* TMappaFileDxfForm::buttons()
{
    QPushButton* map =
        ui::button("ButtonMappa", "Mappa tutti i file della cartella file dxf", QStyle::SP_MediaPlay);
    QPushButton* copy =
        ui::button("ButtonCopia", "Copia tutti i file mappati su cartella", QStyle::SP_DirIcon);
    QPushButton* closeButton = ui::button("ButtonChiudi", "Chiudi", QStyle::SP_DialogCloseButton);
    auto* help = ui::named<QAction>("Help1", "Help", map);
    map->addAction(help);
    // With this policy Qt builds the context menu from the button's own actions. Without it, the
    // help action added above would not appear on a right click.
    map->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui::onTrigger(help, [] { ui::inform(mappingHelp); });
    ui::onClick(map, [this] { ButtonMappaClick(); });
    ui::onClick(copy, [this] { ButtonCopiaClick(); });
    ui::onClick(closeButton, [this] { close(); });
    return ui::row({map, copy, ui::stretch, closeButton});
}

void TMappaFileDxfForm::FormClose()
{
    // The folder is stored as it stands in the field, whether or not a job has checked it.
    module().SetMappaFileDxfDir(EditDirectory->text());
    QueryDati.close();
}

void TMappaFileDxfForm::RiapriDati()
{
    // The dataset reads through transaction_, so it is closed before the restart and opened again
    // in the new transaction.
    QueryDati.close();
    transaction_.restart();
    QueryDati.open();
}

void TMappaFileDxfForm::VerificaCartella() const
{
    requireFolder(EditDirectory->text(), "Directory", "Specificare una directory");
}

bool TMappaFileDxfForm::check(const std::function<void()>& work)
{
    // Cleared before the check, so a job that is refused does not leave the previous job's summary
    // on view.
    MemoRiepilogo->clear();
    return attempt("Operazione non consentita\r", [&] {
        // The panel lives inside the lambda, so it is destroyed before a failure reaches attempt
        // and before the caller puts its question.
        const BusyPanel panel(this, "Verifica", false);
        work();
    });
}

bool TMappaFileDxfForm::run(const std::function<void(QProgressBar*)>& work)
{
    // The temporary panel lasts until the whole expression ends, that is, until work returns. The
    // bar belongs to that time, so work must not keep the pointer.
    return attempt("Operazione fallita\r", [&] { work(BusyPanel(this, "Elaborazione", true).bar()); });
}

void TMappaFileDxfForm::addList(const QString& heading, const QStringList& lines)
{
    // The heading needs one %d, which receives the number of lines. An empty list adds nothing,
    // not even its heading.
    if (!lines.isEmpty())
        MemoRiepilogo->appendPlainText(text::format(heading, lines.size()) + u'\n' + lines.join(u'\n'));
}

// The grid is refreshed before the message, so the new rows are already there while the message is
// open.
void TMappaFileDxfForm::complete()
{
    RiapriDati();
    ui::inform("Operazione completata");
}

void TMappaFileDxfForm::ButtonMappaClick()
{
    // The engine takes the folder as it is now and carries its state from Prepara to Esegui, so
    // both must be called on this one object.
    TMappaFileDxf engine(module().GetDatabase(), EditDirectory->text());
    const bool ready = check([&] {
        VerificaCartella();
        engine.Prepara();
    });
    // The order matters: a failed check skips the question, and a refusal skips the run. In each
    // of these cases, and when the run fails, no summary is written.
    if (!ready || !ui::confirm("Avviare la mappatura?") ||
        !run([&](QProgressBar* bar) { engine.Esegui(bar); }))
        return;
    const Summary summary = summaryIn(MemoRiepilogo);
    summary(text::format("Ordini elaborati: %d", engine.NumeroOrdini));
    summary(text::format("Articoli/Modelli riconosciuti: %d", engine.NumeroCombinazioni));
    summary(text::format("Files mappati: %d", engine.NumeroMappati));
    if (engine.NumeroGiaMappati > 0)
        summary(text::format("Mappature già registrate in precedenza: %d", engine.NumeroGiaMappati));
    addList("Articoli/Modelli che non sono stati abbinati a file (%d)", engine.ElencoNonAbbinati());
    complete();
}

void TMappaFileDxfForm::ButtonCopiaClick()
{
    TSelDirForm picker(this, module().GetMappaFileDxfCopiaDir());
    if (picker.showModal() != ui::Answer::Ok)
        return;
    // Stored before the check, so the choice is remembered even when the copy is then refused or
    // fails.
    module().SetMappaFileDxfCopiaDir(picker.PercorsoSelezionato);

    TCopiaFileMappa engine(module().GetDatabase(), picker.PercorsoSelezionato);
    // The sources come from the directories in the mapping rows, so the folder in EditDirectory is
    // not checked here. Prepara checks the destination itself.
    if (!check([&] { engine.Prepara(); }) || !ui::confirm("Avviare la copia?") ||
        !run([&](QProgressBar* bar) { engine.Esegui(bar); }))
        return;
    const Summary summary = summaryIn(MemoRiepilogo);
    summary(text::format("Files trovati: %d", engine.NumeroTrovati));
    summary(text::format("Files copiati: %d", engine.NumeroCopiati));
    // Found and copied can differ: with 10 mapped files, 8 found and 7 copied, this list has two
    // paths and the next one has one.
    addList("Files mappati che non sono stati trovati (%d)", engine.ElencoNonTrovati);
    addList("Files mappati che non sono stati copiati (%d)", engine.ElencoNonCopiati);
    complete();
}

void TMappaFileDxfForm::ButtonAcquisisciClick()
{
    TAcqFileArrivo engine(module(), EditDirectory->text());
    const bool ready = check([&] {
        VerificaCartella();
        engine.Verifica();
    });
    // The number comes from Verifica, which throws when there are no drawings, so the question is
    // not asked for zero files.
    if (!ready ||
        !ui::confirm(text::format("Individuati %d files da acquisire: procedere?", engine.NumeroFile)))
        return;

    // The presence of a mapping picks the dialogue. FileGiaMappato relies on this, because its
    // question reads the mapping.
    const auto handle = [&](const IncomingDrawing& drawing) {
        return drawing.mapping ? FileGiaMappato(engine, drawing) : NuovoFile(engine, drawing);
    };
    // Handled here and not through run, because an acquisition can end in three ways: completed,
    // stopped by the user, or failed. The last two share the refresh at the end.
    try {
        // The temporary panel stays alive until Esegui returns, so the bar remains valid for all
        // the drawings and for the dialogs opened in between.
        const bool allHandled = engine.Esegui(handle, BusyPanel(this, "Elaborazione", true).bar());
        if (allHandled)
            return complete();
        ui::warn("Operazione interrotta");
    } catch (const Error& error) {
        ui::showError("Operazione interrotta\r" + messageOf(error));
    }
    RiapriDati(); // what was done before the interruption stays
}

bool TMappaFileDxfForm::FileGiaMappato(TAcqFileArrivo& Arrivo, const IncomingDrawing& drawing)
{
    // Yes replaces the drawing. No leaves it in the origin folder, where the next acquisition will
    // offer it again, and goes on. Cancel also leaves it there, but ends the run.
    const ui::Answer answer = askToReplace(this, drawing, Arrivo.NumeroFile);
    if (answer == ui::Answer::Yes)
        Arrivo.AggiornaFile(drawing);
    return answer != ui::Answer::Cancel;
}

bool TMappaFileDxfForm::NuovoFile(TAcqFileArrivo& Arrivo, const IncomingDrawing& drawing)
{
    TMappaFileDxFAcqFileDaMappareForm dialog(this, module(), Arrivo, drawing);
    const ui::Answer answer = dialog.showModal();
    // Both answers insert the combinations collected by the dialog, which are read after it has
    // closed, so the dialog object must still exist here. Any other answer inserts nothing, and
    // Cancel alone stops the run.
    if (answer == ui::Answer::Ok || answer == ui::Answer::Yes)
        Arrivo.InserisciMappatura(drawing, dialog.combinations);
    return answer != ui::Answer::Cancel;
}

void ShowMappaFileDxfForm(int userNumber, int windowKey)
{
    openFeatureWindow<TMappaFileDxfForm>(userNumber, windowKey);
}

} // namespace torvi

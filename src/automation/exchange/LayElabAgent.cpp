/*
 * Takes a work order through the cutting software: it sends the order and the article's files,
 * waits for the verdicts, and brings the resulting .lay files home to the base folder. `Analizza`
 * yields the `TLayElabInfo` that `send` and `collect` work on. `ContaIniziali` has to run before
 * `send`, and `Verifica` before `AttendiLavorazione`, which relies on the counts of the one and
 * the time limit of the other. Failures that a step expects are told through the summary and come
 * back as false or as nothing. The log row written by `RegistraLog` is what `GiaElaborata` finds
 * when the same barcode returns.
 */
#include "automation/exchange/LayElabAgent.h"

#include "automation/exchange/ExportAtom.h"
#include "automation/exchange/LayoutFiles.h"
#include "automation/lookup/ConfiguredFolders.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"

#include <QFileInfo>
#include <QProgressBar>

namespace torvi {
namespace {

using Outcome = TLayElabPollingThread::Outcome;

QString reasonOf(Outcome outcome)
{
    // The outcome's value is the index, so the texts must stand in the order of the enum, and a
    // new outcome needs its text here.
    constexpr const char* reasons[] = {" (interruzione)", " (raggiunta quota files)",
                                       " (raggiunto time-out)"};
    return reasons[static_cast<int>(outcome)];
}

QString timeNow()
{
    return text::time(QTime::currentTime());
}

/// A copy keeps the modification time, so a file that was written while it was copied differs from its copy.
bool isSameFile(const QString& source, const QString& copy)
{
    const QFileInfo original(files::resolve(source)), copied(files::resolve(copy));
    // The contents are not compared. A source still being written, another size or another time is
    // enough to reject the copy.
    return !TFile::IsBeingWritten(source) && original.size() == copied.size() &&
           original.lastModified() == copied.lastModified();
}

QString leftUnfinished(const QString& name, const QString& folder)
{
    return text::format("File \"%s\" lasciato in \"%s\": la lavorazione macchina lo sta ancora scrivendo, e "
                        "sarà spostato dalla prossima elaborazione della bolla",
                        name, folder);
}

} // namespace

TLayElabAgent::TLayElabAgent(const TDataModuleTorviRobo& module, Summary summary)
    : session_(module.session()), summary_(std::move(summary)),
      Transazione(module.GetDatabase(), db::mask::noWait, db::View::PerAction),
      folders_{.work = module.GetConvDxf_DirFileLavoro(),
               .base = module.GetConvDxf_DirFileLavoroBase(),
               .prefixes = module.GetAcqFileOrd_PrefissiArt()},
      orders_(module.GetAtom_DirOrders()), articles_(module.GetAtom_DirArticles()),
      layouts_(module.GetAtom_DirLayouts()), processedOrders_(module.GetAtom_DirProcessedOrders()),
      failedOrders_(module.GetAtom_DirFailedOrders()), secondsPerWorkOrder_(module.GetAtom_TempoElabBolla())
{
}

// Defined here, where `TExportAtomForm` is a complete type, as deleting it through its smart
// pointer requires.
TLayElabAgent::~TLayElabAgent() = default;

bool TLayElabAgent::fail(const QString& message) const
{
    summary_(message);
    return false;
}

bool TLayElabAgent::Verifica()
{
    const bool usable =
        checkFolders({{"- Directory lettura (Directory file lavoro conversione dxf): ", folders_.work},
                      {"- Directory Atom Orders: ", orders_},
                      {"- Directory Atom Articles: ", articles_},
                      {"- Directory Atom Layouts: ", layouts_},
                      {"- Directory lavoro base: ", folders_.base}},
                     summary_);
    // A limit of zero or less would give the polling no time at all. The default replaces it for
    // the life of this agent, and the check does not fail for it.
    if (secondsPerWorkOrder_ <= 0) {
        secondsPerWorkOrder_ = TDataModuleTorviRobo::defaultSecondsPerWorkOrder;
        summary_(text::format(
            "- Tempo limite elaborazione lay non impostato: verrà usato il valore di default %d secondi ",
            secondsPerWorkOrder_));
    }
    return usable;
}

std::optional<TLayElabInfo> TLayElabAgent::CaricaBolla(const QString& Codice) const
{
    TBolla bolla = TBolla::Carica(session_->IBDatabase1, Codice);
    if (!bolla.found()) {
        summary_(bolla.Messaggio);
        return std::nullopt;
    }
    return TLayElabInfo{.bolla = std::move(bolla)};
}

bool TLayElabAgent::GiaElaborata(const QString& Codice)
{
    const auto earlier = Transazione.first(
        "select DATAORA from LOG_ELAB_LAY where CODICEBARCODEBOLLA = :barcode", {{"barcode", Codice}});
    if (earlier)
        summary_("Bolla già elaborata con successo il " + text::date(earlier->date("DATAORA")));
    return earlier.has_value();
}

bool TLayElabAgent::ScegliCartella(TLayElabInfo& Info) const
{
    const auto folder = chooseArticleFolder(Info.bolla.reference, folders_, summary_);
    if (folder)
        Info.folder = *folder;
    return folder.has_value();
}

// Called twice for a work order: `Analizza` has the old copy removed, and `send` has the folder
// filled. The removal matters because the filling skips files that are already there, and would
// leave outdated ones in place.
bool TLayElabAgent::PreparaArticoli(const TLayElabInfo& Info, bool Riempi) const
try {
    const QString target = files::join(articles_, Info.folder.name);
    // In one of our own folders, the "old copy" would be the article's only files.
    for (const QString& ours : {folders_.work, folders_.base}) {
        if (files::isSame(files::resolve(articles_), files::resolve(ours)))
            return fail(
                text::format("Directory Atom Articles coincide con la directory di lavoro \"%s\"", ours));
    }
    if (Riempi)
        fillArticleCopy(Info.folder.path, target, summary_);
    else
        removeArticleCopy(target, summary_);
    return true;
} catch (const Error& error) {
    return fail(messageOf(error));
}

void TLayElabAgent::ContaIniziali()
{
    // Taken before the order goes out. Later, a quick verdict would already be in the count, and
    // the polling would wait for a new file that never comes.
    processed_ = TLayElabPollingDirInfo(processedOrders_);
    failed_ = TLayElabPollingDirInfo(failedOrders_);
}

bool TLayElabAgent::CreaOrdine(const TLayElabInfo& Info)
{
    QString file = newOrderFile(orders_);
    try {
        // Another workstation may have taken the name in the same millisecond, or the clock may be going
        // through the autumn's repeated hour: its file stays, and ours takes the next name.
        while (!writer().ScriviOrdine(Info.bolla.id, file, Info.folder.name))
            file = newOrderFile(orders_);
    } catch (const Error& error) {
        return fail(text::format("Fallita creazione file \"%s\"\r%s", file, messageOf(error)));
    }
    summary_(text::format("Creato file \"%s\"", file));
    return true;
}

// Made at the first order and kept for the next ones. The documents module comes first, since the
// writer takes its session from it.
const TExportAtomForm& TLayElabAgent::writer()
{
    if (!writer_) {
        documents_ = std::make_unique<TDataModuleDocF>(session_);
        writer_ = std::make_unique<TExportAtomForm>(*documents_);
    }
    return *writer_;
}

bool TLayElabAgent::AttendiLavorazione(int NumeroBolle, QProgressBar* Barra) const
{
    constexpr int paintingIntervalMs = 50;
    // The limit grows with the work orders: 3 of them at 120 seconds each may take 360. The cast
    // comes before the product, which is thus computed in 64 bits.
    TLayElabPollingThread polling(processed_, failed_, NumeroBolle,
                                  qint64(NumeroBolle) * secondsPerWorkOrder_);
    summary_("Avvio polling " + timeNow());
    polling.start();
    // The polling runs in its own thread, and this one wakes every 50 ms to move the bar and
    // repaint. The outcome is read only once `wait` has reported the thread's end.
    do {
        if (Barra)
            Barra->setValue(polling.percentElapsed());
        ui::keepPainting();
    } while (!polling.wait(paintingIntervalMs));
    summary_("Termine polling " + timeNow() + reasonOf(polling.outcome));
    // Only a reached quota is judged by its files. An interruption or a time-out returns true,
    // with the reason left in the summary.
    return polling.outcome != Outcome::QuotaReached || judgeVerdicts(polling, NumeroBolle);
}

bool TLayElabAgent::judgeVerdicts(const TLayElabPollingThread& polling, int quota) const
{
    // A partial failure passes: with a quota of 3, three new failed files return false, but one
    // failed and two processed return true.
    if (polling.failed.newFiles() == quota)
        return fail(text::format("Lavorazione fallita (%d di %d files in \"%s\")", polling.failed.newFiles(),
                                 quota, failedOrders_));
    if (polling.processed.newFiles() <= 0)
        return fail(text::format("Lavorazione fallita (Nessun files in \"%s\")", processedOrders_));
    return true;
}

bool TLayElabAgent::CercaLay(TLayElabInfo& Info)
{
    // Emptied first, so that a second search with the same info does not list its files twice.
    Info.layouts.clear();
    for (const files::Entry& layout : layoutsOf(Transazione, Info.bolla.number, layouts_)) {
        Info.layouts << layout.name;
        summary_(text::format("Trovato file .lay \"%s\"", layout.name));
    }
    if (Info.layouts.isEmpty())
        return fail(text::format("Nessun file .lay trovato per la bolla \"%s\"", Info.bolla.number));
    return true;
}

// A file that is still being written is left behind and the loop goes on, whereas a failed copy or
// deletion stops it at once. Both return false, and the files moved until then stay moved.
bool TLayElabAgent::SpostaLay(const TLayElabInfo& Info) const
{
    const QString destination = files::join(folders_.base, Info.folder.name);
    // The destination can be missing only when the article was chosen from the work folder. The
    // layouts then join a full copy of that folder rather than lie in one of their own.
    if (!TDirectory::Exists(destination) && !copyToBase(Info.folder.name))
        return false;
    bool allMoved = true;
    for (const QString& name : Info.layouts) {
        const QString layout = files::join(layouts_, name);
        const QString copy = files::join(destination, name);
        const QString step = text::format("spostamento file \"%s\" in \"%s\"", name, destination);
        const auto leave = [&] {
            allMoved = false;
            summary_(leftUnfinished(name, layouts_));
        };
        if (TFile::IsBeingWritten(layout)) {
            leave();
            continue;
        }
        if (!TFile::Copy(layout, copy))
            return fail(text::format("Fallito %s (copia)", step));
        // The cutting software may have gone on writing it while it was copied.
        if (!isSameFile(layout, copy)) {
            // The incomplete copy must not stay among the article's files. The original is deleted
            // only further down, after its copy has matched, so what was written meanwhile is
            // still in the layouts folder.
            TFile::Delete(copy);
            leave();
            continue;
        }
        if (!TFile::Delete(layout))
            return fail(text::format("Fallito %s (eliminazione)", step));
        summary_("Effettuato " + step);
    }
    return allMoved;
}

bool TLayElabAgent::copyToBase(const QString& folderName) const
{
    const QString source = files::join(folders_.work, folderName);
    const QString destination = files::join(folders_.base, folderName);
    const QString step = text::format("copia directory \"%s\" in \"%s\"", source, destination);
    try {
        CopiaFileCartella(source, destination);
    } catch (const Error& error) {
        summary_(messageOf(error));
        return fail("Fallita " + step);
    }
    summary_("Effettuata " + step);
    return true;
}

bool TLayElabAgent::RegistraLog(const TLayElabInfo& Info)
try {
    // The ID comes from a generator, which a rollback does not turn back, so a failed insert may
    // leave a gap in the numbers.
    Transazione.execute("insert into LOG_ELAB_LAY (ID, CODICEBARCODEBOLLA, STATUS) "
                        "values (gen_id(ID_LOG_ELAB_LAY_COUNTER, 1), :barcode, 'SUCCESSO')",
                        {{"barcode", Info.bolla.barcode}});
    Transazione.commit();
    return true;
} catch (const Error& error) {
    // Ends the failed transaction, which the agent's other queries share.
    Transazione.rollback();
    return fail("Aggiornamento log fallito " + messageOf(error));
}

std::optional<TLayElabInfo> TLayElabAgent::find(const QString& Codice)
{
    auto info = CaricaBolla(Codice);
    if (!info)
        return std::nullopt;
    // An earlier success is noted in the info and does not stop the search; whether to go on is
    // left to the caller.
    info->processedBefore = GiaElaborata(Codice);
    return ScegliCartella(*info) ? info : std::nullopt;
}

std::optional<TLayElabInfo> TLayElabAgent::Analizza(const QString& Codice)
{
    const auto info = find(Codice);
    // This is more than a look: once the article's folder is chosen, its old copy in the Atom
    // articles folder is deleted.
    return info && PreparaArticoli(*info, false) ? info : std::nullopt;
}

bool TLayElabAgent::send(const TLayElabInfo& Info)
{
    // The article's files follow only when the order file has been written. If copying them fails,
    // the result is false but the order file is already out.
    return CreaOrdine(Info) && PreparaArticoli(Info, true);
}

bool TLayElabAgent::collect(const TLayElabInfo& Info)
{
    // The search fills the list of layouts, so it works on a copy. The caller's info stays
    // unchanged and does not receive the names found.
    TLayElabInfo found = Info;
    return CercaLay(found) && SpostaLay(found);
}

} // namespace torvi

#include "workorders/import/ImportRun.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "workorders/StockCompanion.h"
#include "workorders/import/AcquiredFolder.h"
#include "workorders/import/FtpFetch.h"
#include "workorders/import/ImportClaim.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace torvi {
namespace {

/// A unit that its new article cannot hold would end the run half-way through the file.
void checkUnits(const WorkOrderFile& file, db::Transaction& transaction)
{
    const int room = db::Statement(transaction, "select UDM from ANAMAG").fields().front().size;
    for (const WorkOrderFile::Record& record : file.records) {
        const auto* hide = std::get_if<HideRecord>(&record);
        if (hide && room > 0 && hide->unit.trimmed().size() > room)
            throw Error(text::format("L'unità di misura \"%s\" della pelle %s supera i %d caratteri",
                                     abridged(hide->unit), abridged(hide->code), room));
    }
}

bool hasOrder(const WorkOrderFile& file)
{
    return file.order.date.isValid();
}

/// Whether the file still holds, byte for byte, what was read of it.
bool isAsRead(const QString& path, const QByteArray& received)
{
    try {
        return files::read(path) == received;
    } catch (const Error&) {
        if (!TFile::Exists(path))
            return false;
        throw;
    }
}

const char stillWritten[] =
    "un altro programma lo sta ancora scrivendo, e il prossimo import lo prenderà quando sarà completo";

/// Why the file can no longer be imported as it was read, if it cannot: it has changed since, or another
/// program is writing it still.
std::optional<QString> changeOf(const QString& path, const QByteArray& received)
{
    if (TFile::IsBeingWritten(path))
        return stillWritten;
    if (!isAsRead(path, received))
        return "è cambiato mentre veniva importato (forse lo si sta ancora scrivendo): nulla ne è stato "
               "scritto, e il prossimo import lo prenderà com'è allora";
    return std::nullopt;
}

/// The order's incoming notes that are committed but not yet loaded: a stock load that failed, or a run that
/// stopped between the commit and the load.
std::vector<int> notesWithoutStock(db::Transaction& transaction, const ImportSettings& settings,
                                   const CustomerOrder& order)
{
    std::vector<int> notes;
    for (const db::Record& note : transaction.select(
             "select ID from DDTCAR where LINEA = :line and DATADOCUMENTO = :date and NDOCUMENTO = :number "
             "and SCARICATO = 0 order by ID",
             {{"line", text::storedForm(settings.noteLine)}, {"date", order.date}, {"number", order.number}}))
        notes.push_back(note.integer("ID"));
    return notes;
}

} // namespace

struct ImportRun::ReadFile {
    WorkOrderFile file;
    QByteArray received;
    QByteArray normalised;         ///< What the file becomes, in the encoding it came in.
    ArticleRecord previousArticle; ///< In force at its top.
};

struct ImportRun::Filed {
    /// An acquired copy that holds all of the file: it was imported and filed before.
    QString whole;
    /// Of a file that has grown since an earlier import filed what it held then: how many records it had.
    std::optional<std::size_t> recordsIn;
    QString part; ///< That earlier import's copy.
};

ImportRun::ImportRun(RecordImport::Context context, Progress progress, int patienceMs)
    : context_(std::move(context)), progress_(std::move(progress)), patienceMs_(patienceMs)
{
}

void ImportRun::run(Labels labels)
{
    context_.log("Inizio import");
    int leftOnServer = 0;
    if (context_.settings.usesFtp) {
        const std::optional<int> fetched = fetchWorkOrderFiles(context_.settings, context_.log);
        if (!fetched)
            return;
        leftOnServer = *fetched;
    }
    importFolder();
    if (labels == Labels::Print)
        printLabels();
    if (filesLeft_ > 0)
        context_.log(
            text::format("Import non completato: %d file restano nella cartella di lavoro", filesLeft_));
    if (leftOnServer > 0)
        context_.log(text::format("Import non completato: %d file restano sul server FTP", leftOnServer));
    if (filesLeft_ == 0 && leftOnServer == 0)
        context_.log("Import completato");
}

void ImportRun::importFolder()
{
    context_.log("Inizio import file");
    const QString& folder = context_.settings.workFolder;
    if (!TDirectory::Exists(folder))
        throw Error(text::format("Percorso \"%s\" non trovato", folder));
    for (const QString& name : TDirectory::GetFiles(folder))
        ImportaFile(files::join(folder, name));
    context_.log(text::format("Totale file acquisiti: %d", filesRead_));
    context_.log(text::format("Totale bolle lavoro create: %d", workOrdersCreated_));
}

void ImportRun::ImportaFile(const QString& path)
{
    context_.log("Importo file " + path);
    const std::optional<ReadFile> read = readAndNormalise(path);
    if (!read)
        return context_.log(
            text::format("Il file %s non c'è più: lo ha già preso un'altra postazione", path));
    lastArticle_ = read->file.lastArticle;
    if (TFile::IsBeingWritten(path))
        return leave(path, stillWritten);

    QStringList stockFailures;
    {
        // From before the checks for duplicates to after the stock load, no other import may write.
        ImportClaim claim(context_.session->IBDatabase1, context_.session->GetNumUser());
        if (!claim.take(QDeadlineTimer(patienceMs_)))
            return leave(path, "un'altra postazione sta importando" + claim.holder());
        if (!TFile::Exists(path))
            return context_.log(
                text::format("Il file %s non c'è più: lo ha già preso un'altra postazione", path));
        // While this one waited, another workstation may have filed the file and a new one of that name come.
        if (const std::optional<QString> change = changeOf(path, read->received))
            return leave(path, *change);
        const Filed filed = filedBefore(path, *read);
        if (!filed.whole.isEmpty())
            return dropFiled(path, filed.whole);
        const Written written = writeRecords(path, *read, filed);
        if (written.change)
            return leave(path, *written.change);
        stockFailures = loadStock(written.notes);
        if (stockFailures.isEmpty())
            return file(path, *read);
    }
    // Shown once the claim is given back, so that a box left open holds up no other workstation's import.
    for (const QString& failure : stockFailures)
        ui::showError(failure);
    leave(path, "il carico di magazzino delle pelli non è riuscito, e sarà ripreso al prossimo import");
}

std::optional<ImportRun::ReadFile> ImportRun::readAndNormalise(const QString& path)
{
    ReadFile read;
    try {
        read.received = files::read(path);
    } catch (const Error&) {
        if (!TFile::Exists(path))
            return std::nullopt;
        throw;
    }
    try {
        const ReceivedText received = decodeWorkOrderFile(read.received);
        const QString normalised = NormalizzaFile(received.text);
        read.previousArticle = lastArticle_;
        read.file = readWorkOrderFile(normalised, lastArticle_);
        read.normalised = writtenBack(read.received, normalised, received.isUtf8);
        checkUnits(read.file, context_.session->IBTransaction1);
    } catch (const Error& error) {
        throw Error(text::format("Il file \"%s\" non è stato importato.\r%s", path, messageOf(error)));
    }
    return read;
}

ImportRun::Filed ImportRun::filedBefore(const QString& path, const ReadFile& read) const
{
    const QString& acquired = context_.settings.acquiredFolder;
    if (acquired.isEmpty() || !TDirectory::Exists(acquired))
        return {};
    Filed filed;
    qsizetype longest = -1;
    for (const files::Entry& copy : acquisitions::copiesOf(files::list(acquired), files::nameOf(path))) {
        if (copy.size > read.normalised.size() || copy.size <= longest)
            continue;
        const QByteArray content = files::read(copy.path);
        if (content == read.normalised)
            return {.whole = copy.path};
        // A file grows by whole lines; one that the customer has rewritten otherwise is a file of its own.
        if (content.isEmpty() || !content.endsWith('\n') || !read.normalised.startsWith(content))
            continue;
        longest = content.size();
        // Its lines are the first of the file, and so its records.
        filed.recordsIn =
            readWorkOrderFile(decodeWorkOrderFile(content).text, read.previousArticle).records.size();
        filed.part = copy.path;
    }
    return filed;
}

void ImportRun::dropFiled(const QString& path, const QString& copy)
{
    context_.log(text::format("Il file %s è già stato importato così com'è, ed è in %s", path, copy));
    if (!TFile::Delete(path))
        cannotFile(text::format("Impossibile togliere il file %s dalla cartella di lavoro", path));
}

ImportRun::Written ImportRun::writeRecords(const QString& path, const ReadFile& read, const Filed& filed)
{
    db::Transaction& transaction = context_.session->IBTransaction1;
    // The checks for duplicates must see all that another workstation committed before the claim.
    transaction.commit();
    db::beginFreshView();
    const ImportHistory history = context_.history;
    auto undo = qScopeGuard([&] {
        transaction.rollback();
        context_.history = history;
    });
    // Whoever ended this workstation's connection may be importing the file at this moment, and another
    // workstation may have filed it already.
    const auto notImported = [&](const Error& error) {
        const char* where =
            TFile::Exists(path)
                ? "il prossimo import, di questa o di un'altra postazione, lo prenderà se "
                  "nessuna lo ha già preso"
                : "il file non è più nella cartella di lavoro: lo ha preso un'altra postazione";
        return Error(text::format(
            "Il file \"%s\" non è stato importato da questa postazione, che non ne ha scritto nulla: %s.\r%s",
            path, where, messageOf(error)));
    };
    std::vector<int> notes;
    std::optional<RecordImport> records;
    try {
        if (hasOrder(read.file))
            notes = notesWithoutStock(transaction, context_.settings, read.file.order);
        const bool isNewFile = context_.history.noteFile(files::nameOf(path), read.normalised);
        records.emplace(context_, read.file.order, isNewFile,
                        filed.recordsIn ? RecordImport::Continues::Order : RecordImport::Continues::No);
        if (filed.recordsIn)
            context_.log(text::format(
                "Il file %s è cresciuto dopo il suo import, che ne è in %s: si importa quello che ha di nuovo",
                path, filed.part));
        std::size_t done = 0;
        for (const WorkOrderFile::Record& record : read.file.records) {
            // The earlier import's note has the hides that the file had then; a work order tells for itself.
            if (done >= filed.recordsIn.value_or(0) || !std::holds_alternative<HideRecord>(record))
                records->write(record);
            progress_(static_cast<int>(++done), static_cast<int>(read.file.records.size()));
        }
        // What is committed is the file as it stands now: the customer's program may still be writing it.
        if (std::optional<QString> change = changeOf(path, read.received))
            return {.change = std::move(change)};
    } catch (const Error& error) {
        throw notImported(error);
    }
    try {
        transaction.commit();
    } catch (const Error& error) {
        const auto* refusal = dynamic_cast<const db::DatabaseError*>(&error);
        if (refusal && !refusal->isServerLost())
            throw notImported(error);
        // The server may have committed, and its answer been lost on the way.
        throw Error(text::format(
            "Non si sa se il file \"%s\" sia stato importato: la risposta del server del database alla "
            "conferma non è arrivata, e il file può essere stato salvato. Il prossimo import lo verifica, e "
            "scrive solo quello che non c'è.\r%s",
            path, messageOf(error)));
    }
    undo.dismiss();
    ++filesRead_;
    workOrdersCreated_ += records->workOrdersCreated();
    serials_ += records->serials();
    if (records->noteId())
        notes.push_back(*records->noteId());
    return {.notes = std::move(notes)};
}

QStringList ImportRun::loadStock(const std::vector<int>& notes)
{
    QStringList failures;
    for (const int note : notes) {
        if (const auto failure = loadIntoStock(context_.session, note))
            failures << *failure;
    }
    return failures;
}

void ImportRun::file(const QString& path, const ReadFile& read)
{
    // Too late to undo: what it has gained since the commit is not imported, and it is never overwritten.
    const auto leaveChanged = [&] {
        leave(path, "è cambiato subito dopo il suo import, e resta com'è ora: il prossimo import ne prenderà "
                    "quello che ha di nuovo");
    };
    if (!TFile::Exists(path))
        return; // somebody has taken it away since its commit
    const QString& acquired = context_.settings.acquiredFolder;
    if (acquired.isEmpty()) {
        if (changeOf(path, read.received))
            return leaveChanged();
        if (read.normalised != read.received)
            files::writeAtomically(path, read.normalised);
        return;
    }
    // The acquired folder gets the file as it was imported, and the work folder loses it only if it still is
    // that file. A file of the name that is there already stays, and this one goes beside it.
    constexpr int mostCopies = 999;
    const QString name = files::nameOf(path);
    QString target, tried;
    try {
        const QDateTime modified =
            read.normalised == read.received ? QFileInfo(files::resolve(path)).lastModified() : QDateTime();
        for (int copy = 1; target.isEmpty(); ++copy) {
            if (copy > mostCopies)
                return cannotFile(
                    text::format("Impossibile spostare il file %s: la cartella %s ha già %d file "
                                 "con il suo nome",
                                 path, acquired, mostCopies));
            tried = files::join(acquired, acquisitions::copyName(name, copy));
            if (!TFile::Exists(tried) && files::writeNew(tried, read.normalised, modified))
                target = tried;
        }
    } catch (const Error& error) {
        return cannotFile(
            text::format("Impossibile spostare il file %s in %s: %s", path, tried, messageOf(error)));
    }
    if (files::nameOf(target) != name)
        context_.log(
            text::format("Il file %s è in %s, poiché il suo nome era già tra gli acquisiti", path, target));
    // The acquired folder keeps what was imported, and so the name stays taken.
    if (changeOf(path, read.received))
        return leaveChanged();
    if (!TFile::Delete(path))
        cannotFile(text::format("Impossibile spostare il file %s in %s", path, target));
}

void ImportRun::cannotFile(const QString& line)
{
    ++filesLeft_;
    context_.log(line);
}

void ImportRun::leave(const QString& path, const QString& reason)
{
    ++filesLeft_;
    context_.log(text::format("Il file %s resta nella cartella di lavoro: %s", path, reason));
}

void ImportRun::printLabels()
{
    context_.log("Stampa seriali");
    int done = 0;
    for (const QString& serial : serials_) {
        context_.documents.StampaSeriale(serial,
                                         context_.session->ValoreTabX("StampanteEtichetteArt", Scope::User));
        progress_(++done, static_cast<int>(serials_.size()));
    }
}

} // namespace torvi

#include "workorders/import/ImportRun.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "workorders/StockCompanion.h"
#include "workorders/import/FtpFetch.h"
#include "workorders/import/ImportClaim.h"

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
    QByteArray normalised; ///< What the file becomes, in the encoding it came in.
};

ImportRun::ImportRun(RecordImport::Context context, Progress progress, int patienceMs)
    : context_(std::move(context)), progress_(std::move(progress)), patienceMs_(patienceMs)
{
}

void ImportRun::run(Labels labels)
{
    context_.log("Inizio import");
    if (context_.settings.usesFtp && !fetchWorkOrderFiles(context_.settings, context_.log))
        return;
    importFolder();
    if (labels == Labels::Print)
        printLabels();
    if (filesLeft_ > 0)
        context_.log(
            text::format("Import non completato: %d file restano nella cartella di lavoro", filesLeft_));
    else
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

    QStringList stockFailures;
    {
        // From before the checks for duplicates to after the stock load, no other import may write.
        ImportClaim claim(context_.session->IBDatabase1, context_.session->GetNumUser());
        if (!claim.take(QDeadlineTimer(patienceMs_)))
            return leave(path, "un'altra postazione sta importando" + claim.holder());
        if (!TFile::Exists(path))
            return context_.log(
                text::format("Il file %s non c'è più: lo ha già preso un'altra postazione", path));
        stockFailures = loadStock(writeRecords(path, *read));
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
        read.file = readWorkOrderFile(normalised, lastArticle_);
        read.normalised = writtenBack(read.received, normalised, received.isUtf8);
        checkUnits(read.file, context_.session->IBTransaction1);
    } catch (const Error& error) {
        throw Error(text::format("Il file \"%s\" non è stato importato.\r%s", path, messageOf(error)));
    }
    return read;
}

std::vector<int> ImportRun::writeRecords(const QString& path, const ReadFile& read)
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
    try {
        std::vector<int> notes;
        if (hasOrder(read.file))
            notes = notesWithoutStock(transaction, context_.settings, read.file.order);
        RecordImport records(context_, read.file.order,
                             context_.history.noteFile(files::nameOf(path), read.normalised));
        int done = 0;
        for (const WorkOrderFile::Record& record : read.file.records) {
            records.write(record);
            progress_(++done, static_cast<int>(read.file.records.size()));
        }
        transaction.commit();
        undo.dismiss();

        ++filesRead_;
        workOrdersCreated_ += records.workOrdersCreated();
        serials_ += records.serials();
        if (records.noteId())
            notes.push_back(*records.noteId());
        return notes;
    } catch (const Error& error) {
        throw Error(
            text::format("Il file \"%s\" non è stato importato: nulla è stato scritto, e il file resta "
                         "nella cartella di lavoro.\r%s",
                         path, messageOf(error)));
    }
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
    if (!TFile::Exists(path))
        return; // another workstation has filed it while this one waited
    if (read.normalised != read.received)
        files::writeAtomically(path, read.normalised);
    if (context_.settings.acquiredFolder.isEmpty())
        return;
    const QString target = files::join(context_.settings.acquiredFolder, files::nameOf(path));
    if (TFile::Exists(target))
        context_.log(text::format("Impossibile spostare il file %s: esiste già %s", path, target));
    else if (!TFile::Move(path, target))
        context_.log(text::format("Impossibile spostare il file %s in %s", path, target));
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

#include "workorders/import/ImportRun.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"
#include "workorders/StockCompanion.h"
#include "workorders/import/FtpFetch.h"

namespace torvi {
namespace {

struct SoundFile {
    WorkOrderFile file;
    QByteArray content; ///< As it now stands on disk.
};

/// A unit that its new article cannot hold would end the run half-way through the file.
void checkUnits(const WorkOrderFile& file, db::Transaction& transaction)
{
    const int room = db::Statement(transaction, "select UDM from ANAMAG").fields().front().size;
    for (const WorkOrderFile::Record& record : file.records) {
        const auto* hide = std::get_if<HideRecord>(&record);
        if (hide && room > 0 && hide->unit.trimmed().size() > room)
            throw Error(text::format("L'unità di misura \"%s\" della pelle %s supera i %d caratteri",
                                     hide->unit, hide->code, room));
    }
}

SoundFile readAndNormalise(SessionCell session, const QString& path, const ArticleRecord& previousArticle)
{
    const QByteArray received = files::read(path);
    SoundFile sound;
    try {
        const QString normalised = NormalizzaFile(text::fromWindows1252(received));
        sound = {readWorkOrderFile(normalised, previousArticle), text::toWindows1252(normalised)};
        checkUnits(sound.file, session->IBTransaction1);
    } catch (const Error& error) {
        throw Error(text::format("Il file \"%s\" non è stato importato.\r%s", path, messageOf(error)));
    }
    if (sound.content != received)
        files::writeAtomically(path, sound.content);
    return sound;
}

} // namespace

ImportRun::ImportRun(RecordImport::Context context, Progress progress)
    : context_(std::move(context)), progress_(std::move(progress))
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
    const auto [file, content] = readAndNormalise(context_.session, path, lastArticle_);
    lastArticle_ = file.lastArticle;

    // The checks for duplicates must see what another workstation has imported since this run began.
    db::beginFreshView();
    RecordImport records(context_, file.order, context_.history.noteFile(files::nameOf(path), content));
    int done = 0;
    for (const WorkOrderFile::Record& record : file.records) {
        records.write(record);
        progress_(++done, static_cast<int>(file.records.size()));
    }
    ++filesRead_;
    workOrdersCreated_ += records.workOrdersCreated();
    serials_ += records.serials();

    if (records.noteId())
        CaricaMag(context_.session, *records.noteId());
    if (!context_.settings.acquiredFolder.isEmpty())
        moveToAcquired(path);
}

void ImportRun::moveToAcquired(const QString& path)
{
    const QString target = files::join(context_.settings.acquiredFolder, files::nameOf(path));
    if (TFile::Exists(target))
        context_.log(text::format("Impossibile spostare il file %s: esiste già %s", path, target));
    else if (!TFile::Move(path, target))
        context_.log(text::format("Impossibile spostare il file %s in %s", path, target));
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

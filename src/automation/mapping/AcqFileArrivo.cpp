/*
 * Feeds the .dxf files of the origin folder one at a time to a handler, together with the mapping
 * already stored for that file name. The handler calls back into the same object to replace a
 * mapped drawing, to insert new mappings or to set the drawing aside. All of this shares one
 * transaction, which is committed after each drawing. The methods that write rows do so before
 * they touch the files. Verifica checks the folders that Esegui then uses without checking them
 * again, so it has to run first.
 */
#include "automation/mapping/AcqFileArrivo.h"

#include "automation/ProgressSteps.h"
#include "automation/lookup/HistoryName.h"
#include "automation/mapping/DrawingFolders.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"

namespace torvi {
namespace {

// The label serves both messages of requireFolder, so an empty first folder gives "Cartella file
// dxf non impostata".
void requireSetFolder(const QString& path, const QString& label)
{
    requireFolder(path, label, label + " non impostata");
}

[[noreturn]] void failToCopy(const QString& source, const QString& target)
{
    throw Error(text::format("Impossibile copiare il file \"%s\" da \"%s\" a \"%s\"", files::nameOf(source),
                             files::folderOf(source), files::folderOf(target)));
}

// Turns a false answer into an exception, so that move stops before it deletes the source.
void copyDrawing(const QString& source, const QString& target)
{
    if (!TFile::Copy(source, target))
        failToCopy(source, target);
}

/// Returns the drawing's place in the folder.
QString requireMovable(const files::Entry& drawing, const QString& folder)
{
    const QString target = files::join(folder, drawing.name);
    // The folder was listed when the run began and the handler may have waited for the user since,
    // so the file is looked for again. A target that is the drawing itself is refused because move
    // would copy the file onto itself and then delete it.
    if (!files::isPlainName(drawing.name) || !TFile::Exists(drawing.path) ||
        files::isSame(drawing.path, files::resolve(target)))
        failToCopy(drawing.path, target);
    return target;
}

} // namespace

// The module is kept by reference and must outlive this object. The origin and history folders are
// read here once, so a later change of the settings does not reach a run in progress.
TAcqFileArrivo::TAcqFileArrivo(const TDataModuleTorviRobo& module, QString CartellaFileDxf)
    : module_(module), transaction_(module.GetDatabase(), db::mask::noWait, db::View::PerAction),
      folder_(std::move(CartellaFileDxf)), CartellaOrigine(module.GetAcqFileOrd_DirOrigine()),
      CartellaStorico(module.GetAcqFileOrd_DirStorico())
{
}

void TAcqFileArrivo::Verifica()
{
    requireSetFolder(folder_, "Cartella file dxf");
    requireSetFolder(CartellaOrigine, "Directory origine (Parametri per acquisizione file articoli ordini)");
    requireSetFolder(CartellaStorico, "Directory storico (Parametri per acquisizione file articoli ordini)");
    // This count serves the question put before the run. Esegui lists the folder again and
    // overwrites it, so the two can differ when files come or go in between.
    NumeroFile = requireDrawings(CartellaOrigine);
}

bool TAcqFileArrivo::Esegui(const std::function<bool(const IncomingDrawing&)>& handler,
                            QProgressBar* Progresso)
{
    // The list is taken once, so files that arrive while the handler works wait for the next run.
    std::vector<files::Entry> drawings = files::list(CartellaOrigine);
    std::erase_if(drawings, [](const files::Entry& entry) {
        return !entry.isArchive() || !files::matchesMask(entry.name, u"*.dxf");
    });
    NumeroFile = static_cast<int>(drawings.size());
    ProgressSteps progress(Progresso, NumeroFile);
    for (int position = 0; const files::Entry& file : drawings) {
        bool goOn = false;
        try {
            // The first drawing gets position 1. The mapping is looked up just before each call,
            // so it reflects what the handler wrote for earlier drawings.
            goOn = handler({file, ++position, mappingOf(file.name)});
        } catch (...) {
            transaction_.commit();
            throw;
        }
        // The commit precedes the test, so a handler that writes rows and then answers false keeps
        // them.
        transaction_.commit();
        if (!goOn)
            return false;
        progress.step();
    }
    // Also reached when the folder was emptied after Verifica, since the loop then has nothing to
    // offer.
    return true;
}

std::optional<IncomingDrawing::Mapping> TAcqFileArrivo::mappingOf(const QString& fileName)
{
    // One name can have several rows, because InserisciMappatura inserts one for each combination.
    // A single row is read here; AggiornaFile gives all rows of the name the same date.
    const auto row = transaction_.first("select ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, DATAORA_FILE "
                                        "from QJ_MAPPA_DXF where NOME_FILE = :name",
                                        {{"name", fileName}});
    if (!row)
        return std::nullopt;
    return IncomingDrawing::Mapping{
        {row->text("ARTICOLO"), row->text("MODELLO"), row->text("ARTICOLOALTERNATIVO")},
        row->dateTime("DATAORA_FILE")};
}

void TAcqFileArrivo::AggiornaFile(const IncomingDrawing& drawing)
{
    const QString target = requireMovable(drawing.file, folder_);
    // Computed once, so that the log row and the file in the history folder carry the same name.
    const QString kept = historyName(drawing.file.name);
    log(drawing, kept, std::nullopt);
    explained("Impossibile aggiornare data ora file nella mappatura\r", [&] {
        transaction_.execute("update QJ_MAPPA_DXF set DATAORA_FILE = :modified where NOME_FILE = :name",
                             {{"modified", drawing.file.modified}, {"name", drawing.file.name}});
    });
    // If the move came first, a statement failing after it would leave the new drawing in place
    // with the old date in its rows.
    move(drawing.file, target, kept);
}

void TAcqFileArrivo::InserisciMappatura(const IncomingDrawing& drawing,
                                        const std::vector<ArticleReference>& combinations)
{
    const QString target = requireMovable(drawing.file, folder_);
    MappingTable mappings(transaction_);
    // The insert runs before the body of log, which reads the article back from QJ_MAPPA_DXF by
    // the id returned here. Two combinations give two file rows in the log, each with one article
    // row.
    for (const ArticleReference& combination : combinations)
        log(drawing, {}, mappings.insert(combination, drawing.file, folder_));
    move(drawing.file, target, historyName(drawing.file.name));
}

void TAcqFileArrivo::setAside(const files::Entry& drawing) const
{
    // Read at this point and not in the constructor, so the setting matters just when a drawing is
    // really set aside. No row is written: the drawing stays unmapped.
    const QString folder = module_.GetMappaFileDxfDirArtNoCommesse();
    requireFolder(folder, "Directory articoli senza commesse",
                  "Directory articoli senza commesse non configurata");
    move(drawing, requireMovable(drawing, folder), historyName(drawing.name));
}

std::optional<QString> TAcqFileArrivo::CercaFileMappato(const QString& Articolo, const QString& Modello)
{
    // Reads through the transaction that also does the inserts, so mappings made earlier in the
    // same run are found.
    return MappingTable(transaction_).fileOf({Articolo, Modello});
}

/// The old drawing is copied to the history, not moved, so it is still in its place if the new one cannot
/// arrive.
void TAcqFileArrivo::move(const files::Entry& drawing, const QString& target, const QString& keptAs) const
{
    if (TFile::Exists(target))
        copyDrawing(target, files::join(CartellaStorico, keptAs));
    // This takes the place of the old drawing, so it must follow the history copy, whose failure
    // throws and leaves the old file untouched.
    copyDrawing(drawing.path, target);
    // The source goes last: until the copy has arrived, it is the one place that holds the new
    // drawing. If the deletion fails, the drawing is in both folders.
    if (!TFile::Delete(drawing.path))
        throw Error(text::format("Impossibile eliminare il file \"%s\"", drawing.path));
}

/// One row for the file, and one for the new mapping or else for each mapping of that file.
void TAcqFileArrivo::log(const IncomingDrawing& drawing, const QString& historyName,
                         std::optional<int> mappingId)
{
    explained("Errore durante l'aggiornamento log\r", [&] {
        // The returned ID becomes ID_OPERAZIONEFILE in the rows below and ties them to this one.
        const db::Value operation = transaction_.scalar(
            "insert into QJ_LOGAGGDXF (ID, DATAORA, NOMEFILE, DATORANUOVOFILE, DATAORAVECCHIOFILE, "
            "NOMEVECCHIOFILEINSTORICO) values (gen_id(QJ_LOGAGGDXF_ID, 1), current_timestamp, :name, :modified, "
            ":before, :kept) returning ID",
            {{"name", drawing.file.name},
             {"modified", drawing.file.modified},
             {"before", drawing.mapping ? drawing.mapping->modified : QDateTime()},
             {"kept", db::nullIfEmpty(historyName)}});
        // Without a mapping id the condition becomes ID = ID and holds for each row of the name: a
        // file with three mappings logs three articles. With id 7 it logs row 7 alone. The casts
        // give the parameters a type, which Firebird cannot infer in these positions.
        transaction_.execute(
            "insert into QJ_LOGAGGARTDXF (ID, DATAORA, IDARTICOLODAMAPPA, CODICEARTICOLO, CODICEMODELLO, "
            "CODICEARTICOLOALTERNATIVO, ID_OPERAZIONEFILE) select gen_id(QJ_LOGAGGARTDXF_ID, 1), "
            "current_timestamp, ID, ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, cast(:operation as integer) "
            "from QJ_MAPPA_DXF where NOME_FILE = :name and ID = coalesce(cast(:mapping as integer), ID)",
            {{"operation", operation}, {"name", drawing.file.name}, {"mapping", mappingId}});
    });
}

} // namespace torvi

#include "automation/mapping/AcqFileArrivo.h"

#include "automation/ProgressSteps.h"
#include "automation/lookup/HistoryName.h"
#include "automation/mapping/DrawingFolders.h"
#include "platform/files/Files.h"

namespace torvi {
namespace {

void requireSetFolder(const QString& path, const QString& label)
{
    requireFolder(path, label, label + " non impostata");
}

} // namespace

TAcqFileArrivo::TAcqFileArrivo(const TDataModuleTorviRobo& module, QString CartellaFileDxf)
    : transaction_(module.GetDatabase()), folder_(std::move(CartellaFileDxf)),
      CartellaOrigine(module.GetAcqFileOrd_DirOrigine()), CartellaStorico(module.GetAcqFileOrd_DirStorico())
{
}

void TAcqFileArrivo::Verifica()
{
    requireSetFolder(folder_, "Cartella file dxf");
    requireSetFolder(CartellaOrigine, "Directory origine (Parametri per acquisizione file articoli ordini)");
    requireSetFolder(CartellaStorico, "Directory storico (Parametri per acquisizione file articoli ordini)");
    NumeroFile = requireDrawings(CartellaOrigine);
}

bool TAcqFileArrivo::Esegui(const std::function<bool(const IncomingDrawing&)>& handler,
                            QProgressBar* Progresso)
{
    std::vector<files::Entry> drawings = files::list(CartellaOrigine);
    std::erase_if(drawings, [](const files::Entry& entry) {
        return !entry.isArchive() || !files::matchesMask(entry.name, u"*.dxf");
    });
    NumeroFile = static_cast<int>(drawings.size());
    ProgressSteps progress(Progresso, NumeroFile);
    for (int position = 0; const files::Entry& file : drawings) {
        bool goOn = false;
        try {
            goOn = handler({file, ++position, mappingOf(file.name)});
        } catch (...) {
            transaction_.commit();
            throw;
        }
        transaction_.commit();
        if (!goOn)
            return false;
        progress.step();
    }
    return true;
}

std::optional<IncomingDrawing::Mapping> TAcqFileArrivo::mappingOf(const QString& fileName)
{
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
    const QString target = requireMovable(drawing);
    const QString kept = historyName(drawing.file.name);
    log(drawing, kept, std::nullopt);
    explained("Impossibile aggiornare data ora file nella mappatura\r", [&] {
        transaction_.execute("update QJ_MAPPA_DXF set DATAORA_FILE = :modified where NOME_FILE = :name",
                             {{"modified", drawing.file.modified}, {"name", drawing.file.name}});
    });
    if (TFile::Exists(target))
        moveDrawing(target, files::join(CartellaStorico, kept));
    moveDrawing(drawing.file.path, target);
}

void TAcqFileArrivo::InserisciMappatura(const IncomingDrawing& drawing,
                                        const std::vector<ArticleReference>& combinations)
{
    const QString target = requireMovable(drawing);
    MappingTable mappings(transaction_);
    for (const ArticleReference& combination : combinations)
        log(drawing, {}, mappings.insert(combination, drawing.file, folder_));
    moveDrawing(drawing.file.path, target);
}

std::optional<QString> TAcqFileArrivo::CercaFileMappato(const QString& Articolo, const QString& Modello)
{
    return MappingTable(transaction_).fileOf({Articolo, Modello});
}

QString TAcqFileArrivo::requireMovable(const IncomingDrawing& drawing) const
{
    const QString target = files::join(folder_, drawing.file.name);
    if (!files::isPlainName(drawing.file.name) || !TFile::Exists(drawing.file.path) ||
        files::isSame(drawing.file.path, files::resolve(target)))
        failToCopy(drawing.file.path, target);
    return target;
}

/// One row for the file, and one for the new mapping or else for each mapping of that file.
void TAcqFileArrivo::log(const IncomingDrawing& drawing, const QString& historyName,
                         std::optional<int> mappingId)
{
    explained("Errore durante l'aggiornamento log\r", [&] {
        const db::Value operation = transaction_.scalar(
            "insert into QJ_LOGAGGDXF (ID, DATAORA, NOMEFILE, DATORANUOVOFILE, DATAORAVECCHIOFILE, "
            "NOMEVECCHIOFILEINSTORICO) values (gen_id(QJ_LOGAGGDXF_ID, 1), current_timestamp, :name, :modified, "
            ":before, :kept) returning ID",
            {{"name", drawing.file.name},
             {"modified", drawing.file.modified},
             {"before", drawing.mapping ? drawing.mapping->modified : QDateTime()},
             {"kept", db::nullIfEmpty(historyName)}});
        transaction_.execute(
            "insert into QJ_LOGAGGARTDXF (ID, DATAORA, IDARTICOLODAMAPPA, CODICEARTICOLO, CODICEMODELLO, "
            "CODICEARTICOLOALTERNATIVO, ID_OPERAZIONEFILE) select gen_id(QJ_LOGAGGARTDXF_ID, 1), "
            "current_timestamp, ID, ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, cast(:operation as integer) "
            "from QJ_MAPPA_DXF where NOME_FILE = :name and ID = coalesce(cast(:mapping as integer), ID)",
            {{"operation", operation}, {"name", drawing.file.name}, {"mapping", mappingId}});
    });
}

} // namespace torvi

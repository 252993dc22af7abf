/*
 * Copies the drawings listed in QJ_MAPPA_DXF from their own folders into a single destination and
 * records which were missing or could not be copied. Prepara resets the results and loads the rows
 * that Esegui walks, so it must run before each Esegui.
 */
#include "automation/mapping/CopiaFileMappa.h"

#include "automation/ProgressSteps.h"
#include "automation/mapping/DrawingFolders.h"
#include "platform/files/Folder.h"
#include "platform/files/Paths.h"

namespace torvi {

TCopiaFileMappa::TCopiaFileMappa(db::Connection& database, QString CartellaDestinazione)
    : database_(database), destination_(std::move(CartellaDestinazione))
{
}

void TCopiaFileMappa::Prepara()
{
    NumeroTrovati = NumeroCopiati = 0;
    ElencoNonTrovati.clear();
    ElencoNonCopiati.clear();
    requireFolder(destination_, "Directory", "Directory non specificata");
    // A file mapped to several articles has several rows, and distinct reduces them to one copy.
    // The temporary transaction ends with this statement, so none stays open during the copying.
    mapped_ = db::Transaction(database_, db::mask::serverDefault)
                  .all("select distinct DIRECTORY, NOME_FILE from QJ_MAPPA_DXF");
    if (mapped_.empty())
        throw Error("Nessun file mappato");
}

void TCopiaFileMappa::Esegui(QProgressBar* Progresso)
{
    files::Folder destination(destination_);
    std::map<QString, files::Folder> sources;
    ProgressSteps progress(Progresso, static_cast<int>(mapped_.size()));
    for (const db::Row& row : mapped_) {
        progress.step();
        const QString folder = row.text("DIRECTORY"), name = row.text("NOME_FILE");
        // try_emplace builds a Folder just for a directory not met before, so 800 drawings from
        // two directories need two of them.
        const files::Entry* drawing = sources.try_emplace(folder, folder).first->second.findFile(name);
        if (!drawing) {
            ElencoNonTrovati << files::join(folder, name);
            continue;
        }
        ++NumeroTrovati;
        if (destination.copyIn(drawing->path, name))
            ++NumeroCopiati;
        else
            ElencoNonCopiati << files::join(folder, name);
    }
}

} // namespace torvi

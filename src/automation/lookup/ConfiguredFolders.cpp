/*
 * Checks that folders exist, copies the files of one into another, and counts files by extension.
 * The functions share no state; a failed check is reported as text, while a failed copy throws.
 */
#include "automation/lookup/ConfiguredFolders.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/files/Folder.h"
#include "platform/text/Format.h"

#include <QDirIterator>

namespace torvi {

std::optional<QString> VerificaPercorso(const QString& Percorso)
{
    if (Percorso.isEmpty())
        return "Configurazione mancante";
    if (!TDirectory::Exists(Percorso))
        return text::format("Percorso \"%s\" non trovato", Percorso);
    return std::nullopt;
}

bool checkFolders(std::initializer_list<FolderCheck> folders, const Summary& summary)
{
    bool usable = true;
    for (const FolderCheck& folder : folders) {
        // The loop goes on after a fault, so that one run reports every unusable folder.
        if (const auto reason = VerificaPercorso(folder.path)) {
            summary(folder.label + *reason);
            usable = false;
        }
    }
    return usable;
}

void CopiaFileCartella(const QString& Origine, const QString& Destinazione)
{
    if (!QDir().mkpath(files::resolve(Destinazione)))
        throw Error(text::format("Fallita creazione directory \"%s\" %s", Destinazione, qt_error_string()));
    files::Folder destination(Destinazione);
    for (const files::Entry& entry : files::list(Origine)) {
        // Files copied before a failure stay in the destination, so a caller that catches the
        // error may be left with a partly filled folder.
        if (!destination.copyIn(entry.path, entry.name))
            throw Error(text::format("Fallita copia file \"%s\" da \"%s\" a \"%s\"", entry.name, Origine,
                                     Destinazione));
    }
}

// Looks only at the folder itself, not into its subfolders. An empty path counts as 0 files, and
// the extension lay becomes the mask *.lay.
int ContaFile(const QString& Cartella, const QString& Estensione)
{
    if (Cartella.isEmpty())
        return 0;
    // By names alone: a listing also reads each file's date and size, and verdicts pile up by the thousand.
    const QString mask = "*." + Estensione;
    int count = 0;
    for (QDirIterator found(files::resolve(Cartella), QDir::Files); found.hasNext();)
        count += files::matchesMask(found.nextFileInfo().fileName(), mask);
    return count;
}

} // namespace torvi

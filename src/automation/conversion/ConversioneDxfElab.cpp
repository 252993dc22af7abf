/*
 * Takes a work order code to a converted drawing in the work folder. CaricaBolla finds the order
 * and its article's drawing, Prepara works out the paths without touching the disk, and Esegui
 * moves old results to the history folders, copies the drawing and starts the converter on the
 * copy. Verifica reports on the settings these steps depend on. Problems with the settings or the
 * code go to the summary as text, while a failing step of Esegui throws an Error that is caught
 * there and becomes a message and a false result.
 */
#include "automation/conversion/ConversioneDxfElab.h"

#include "automation/lookup/ConfiguredFolders.h"
#include "automation/lookup/HistoryName.h"
#include "automation/lookup/NameVariants.h"
#include "automation/lookup/RicercaFile.h"
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "platform/text/Format.h"

namespace torvi {
namespace {

// Gives at most one message, and true only when the program is set and its file exists.
bool checkConverter(const QString& program, const Summary& summary)
{
    if (program.isEmpty())
        summary("- Programma converter: Configurazione mancante");
    else if (!TFile::Exists(program))
        summary(text::format("- Programma converter: \"%s\" applicazione non trovata", program));
    else
        return true;
    return false;
}

void moveFolder(const QString& source, const QString& target)
{
    if (!TDirectory::Move(source, target))
        throw Error(text::format("Fallito spostamento directory \"%s\" in \"%s\"", source, target));
}

void copyToWorkFolder(const QString& drawing, const QString& folder, const QString& copy)
{
    // Hidden files may have kept the old folder.
    if (!TDirectory::CreateDirectory(folder) && !TDirectory::Exists(folder))
        throw Error(text::format("Fallita creazione directory \"%s\"", folder));
    if (!TFile::Copy(drawing, copy))
        throw Error(text::format("Fallito ribaltamento file \"%s\" in \"%s\"", drawing, copy));
}

} // namespace

TConversioneDxfElab::TConversioneDxfElab(const TDataModuleTorviRobo& module, Summary summary)
    : database_(module.GetDatabase()), summary_(std::move(summary)),
      drawings_(module.GetAcqFileOrd_DirDestinazione()), prefixes_(module.GetAcqFileOrd_PrefissiArt()),
      converter_(module.GetConvDxf_ProgrammaConverter()), work_(module.GetConvDxf_DirFileLavoro()),
      base_(module.GetConvDxf_DirFileLavoroBase()), workHistory_(module.GetConvDxf_DirStoSHC()),
      baseHistory_(module.GetConvDxf_DirStoLAY())
{
}

bool TConversioneDxfElab::Verifica() const
{
    bool usable =
        checkFolders({{"- Directory lettura (Directory origine acquisizione file articoli): ", drawings_},
                      {"- Directory file lavoro: ", work_}},
                     summary_);
    // The combined assignment still evaluates its right side when a check has already failed, so
    // the user gets the problems of all groups at once. A short-circuit operator would stop at the
    // first.
    usable &= checkConverter(converter_, summary_);
    usable &= checkFolders({{"- Directory file lavoro base: ", base_},
                            {"- Directory storico SHC: ", workHistory_},
                            {"- Directory storico LAY: ", baseHistory_}},
                           summary_);
    return usable;
}

std::optional<TConversioneDxfElab::Drawing> TConversioneDxfElab::CaricaBolla(const QString& Codice) const
{
    TBolla bolla = TBolla::Carica(database_, Codice);
    if (!bolla.found()) {
        summary_(bolla.Messaggio);
        return std::nullopt;
    }
    // Refers into the order, which is moved away in the last line, so it must not be used after
    // that.
    const QString& article = bolla.reference.Articolo;
    const auto drawing = TRicercaFile(drawings_, prefixes_).Cerca(article, ".dxf");
    if (!drawing) {
        summary_(text::format("File articolo \"%s\" .dxf non trovato", article));
        return std::nullopt;
    }
    return Drawing{std::move(bolla), drawing->file.path};
}

TConversioneDxfElab::Job TConversioneDxfElab::Prepara(Drawing drawing) const
{
    // An article that has a drawing is a plain name, and so is safe as a folder's.
    QString folder = TDirectory::Combine(work_, drawing.bolla.reference.Articolo, true);
    // The name is appended directly, so the folder must end with a separator: lavoro/A12/ and
    // A12.dxf give lavoro/A12/A12.dxf.
    QString target = folder + files::nameOf(drawing.path);
    // Both paths are worked out from the drawing, so it can be moved only now.
    return {std::move(drawing), std::move(folder), std::move(target)};
}

bool TConversioneDxfElab::Esegui(const Job& job) const
try {
    // Must come first. After the copy, it would carry the new drawing off to the history, and
    // without it old shc files could pass for the result of this conversion. If a later step
    // fails, the folders already moved stay in the history.
    moveToHistory(job.drawing.bolla.reference);
    copyToWorkFolder(job.drawing.path, job.workFolder, job.target);
    convert(files::resolve(job.target));
    summary_("Programma converter eseguito con successo");
    return true;
} catch (const Error& error) {
    summary_(messageOf(error));
    return false;
}

void TConversioneDxfElab::moveToHistory(const ArticleReference& reference) const
{
    // Taken once, so that both folders go into the history under the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    if (const QString folder = files::join(work_, reference.Articolo); TDirectory::Exists(folder))
        moveFolder(folder, files::join(workHistory_, historyName(reference.Articolo, now)));
    // In the base folder the name may be a variant of the article's, so the folder found is moved
    // and recorded under its own name.
    if (const auto name = TRicercaArtDirSHC(base_).Cerca(reference))
        moveFolder(files::join(base_, *name), files::join(baseHistory_, historyName(*name, now)));
}

void TConversioneDxfElab::convert(const QString& drawing) const
{
    const process::Outcome outcome =
        process::run({.program = converter_, .arguments = {drawing}, .ownGroup = true});
    // Some converters end with a code of their own after good work.
    const bool worked = outcome.exitCode == 0 || ContaFile(files::folderOf(drawing), "shc") > 0;
    // A program that did not end normally has failed, whatever files it left. Otherwise exit code
    // 3 with two shc files beside the drawing passes, and exit code 3 with none is an error.
    if (!outcome.exitedNormally() || !worked)
        throw Error(text::format("Errore indefinito durante l'esecuzione di \"%s\"", converter_));
}

} // namespace torvi

/*
 * Decides which of two folders supplies an article's cutting files, and removes or fills the copy
 * of that article elsewhere. The choice rests on the SHC file found under each parent and on its
 * modification time. The two copy functions take plain paths and know nothing of the choice; they
 * throw at a failed file operation, with the system's reason in the message.
 */
#include "automation/exchange/ArticleFolder.h"

#include "automation/lookup/NameVariants.h"
#include "automation/lookup/RicercaFile.h"
#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

#include <QDir>

namespace torvi {
namespace {

/// A file and its date.
struct TFileInfo {
    QString path;
    QDateTime date;
};

/// One of the two folders that may hold the article's SHC file, and that file, if it is there.
struct TFileInfoHelper {
    const char* label;
    ArticleFolder folder;
    std::optional<TFileInfo> shc;
};

/// A name that is not plain leaves the folder without a file.
TFileInfoHelper candidateIn(const QString& parent, const char* label, const ArticleReference& reference,
                            const QString& prefixes)
{
    // Without a match the article's own code serves as the name, so the candidate has a path even
    // where no such folder exists.
    const auto name = TRicercaArtDirSHC(parent).Cerca(reference).value_or(reference.Articolo);
    TFileInfoHelper candidate{label, {name, TDirectory::Combine(parent, name, true)}, std::nullopt};
    // A candidate without an SHC file is never chosen, so this test also keeps names that are not
    // plain out of what `chooseArticleFolder` returns.
    if (!files::isPlainName(name))
        return candidate;
    if (const auto shc = TRicercaFile(candidate.folder.path, prefixes).Cerca(name, ".shc"))
        candidate.shc = TFileInfo{shc->file.path, shc->file.modified};
    return candidate;
}

// Both candidates must have their SHC file, for the dates are read without a test. The result
// refers to one of the arguments, and the caller copies the folder out of it while they live. Work
// at 10:05 against base at 10:00 gives work; both at 10:00 give base.
const TFileInfoHelper& newerOf(const TFileInfoHelper& work, const TFileInfoHelper& base,
                               const Summary& summary)
{
    if (work.shc->date == base.shc->date) {
        summary(text::format("File %s \"%s\" e file %s \"%s\" in linea (%s)", work.label, work.shc->path,
                             base.label, base.shc->path, text::dateTime(work.shc->date)));
        return base;
    }
    const bool workIsNewer = work.shc->date > base.shc->date;
    const TFileInfoHelper& newer = workIsNewer ? work : base;
    const TFileInfoHelper& older = workIsNewer ? base : work;
    summary(text::format("File %s \"%s\" più recente (%s) del file %s \"%s\" (%s)", newer.label,
                         newer.shc->path, text::dateTime(newer.shc->date), older.label, older.shc->path,
                         text::dateTime(older.shc->date)));
    return newer;
}

[[noreturn]] void failWithSystemReason(const QString& message)
{
    // Without an argument, `qt_error_string` reads the system's last error, so this has to follow
    // the failed operation directly.
    throw Error(message + qt_error_string());
}

bool isCuttingFile(const files::Entry& entry)
{
    return entry.isArchive() &&
           (files::matchesMask(entry.name, u"*.SHC") || files::matchesMask(entry.name, u"*.DIE"));
}

} // namespace

std::optional<ArticleFolder> chooseArticleFolder(const ArticleReference& reference,
                                                 const ArticleFolderSearch& search, const Summary& summary)
{
    const TFileInfoHelper work = candidateIn(search.work, "Directory lavoro", reference, search.prefixes);
    const TFileInfoHelper base =
        candidateIn(search.base, "Directory lavoro base", reference, search.prefixes);
    if (work.shc && base.shc)
        return newerOf(work, base, summary).folder;
    // A single SHC file leaves nothing to compare: its folder is taken whatever the file's date.
    if (work.shc || base.shc)
        return (work.shc ? work : base).folder;
    summary(text::format(
        "Directory articolo elaborazione SHC non trovata (Nessuna alternativa di \"%s\" in \"%s\" o \"%s\"",
        reference.Articolo, search.work, search.base));
    return std::nullopt;
}

void removeArticleCopy(const QString& target, const Summary& summary)
{
    if (!TDirectory::Exists(target))
        return;
    const QString folder = files::resolve(target);
    const bool isLink = QFileInfo(folder).isSymLink();
    // The files behind a link belong to the folder that it points to. The list stays empty for a
    // link, and only the link itself is put up for removal.
    for (const QString& name : isLink ? QStringList() : TDirectory::GetFiles(folder)) {
        if (!TFile::Delete(files::join(folder, name)))
            failWithSystemReason(text::format("Fallita eliminazione file \"%s\" da \"%s\" ", name, target));
    }
    // Only an empty folder can be removed this way. A target that still holds something, such as a
    // subfolder, ends here in an error, with its files already deleted.
    if (!QDir().rmdir(folder))
        failWithSystemReason(text::format("Fallita rimozione dir. \"%s\" ", target));
    summary(text::format("Rimossa directory \"%s\"", target));
}

void fillArticleCopy(const QString& source, const QString& target, const Summary& summary)
{
    if (!TDirectory::Exists(target)) {
        if (!TDirectory::CreateDirectory(target))
            failWithSystemReason(text::format("Fallita creazione dir. \"%s\" ", target));
        summary(text::format("Creata directory \"%s\"", target));
    }
    files::Folder copy(target);
    for (const files::Entry& entry : files::list(source)) {
        // A file that the target already has is left as it is, even if the source's is newer.
        // Fresh files therefore need `removeArticleCopy` first, while a second call after a
        // failure copies just what is lacking.
        if (isCuttingFile(entry) && !copy.findFile(entry.name) && !copy.copyIn(entry.path, entry.name))
            failWithSystemReason(
                text::format("Fallita copia file \"%s\" da \"%s\" a \"%s\" ", entry.name, source, target));
    }
}

} // namespace torvi

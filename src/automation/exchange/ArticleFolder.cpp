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

struct Candidate {
    const char* label;
    ArticleFolder folder;
    files::Entry shc;
};

std::optional<Candidate> candidateIn(const QString& parent, const char* label,
                                     const ArticleReference& reference, const QString& prefixes)
{
    const auto name = TRicercaArtDirSHC(parent).Cerca(reference).value_or(reference.Articolo);
    if (!files::isPlainName(name))
        return std::nullopt;
    const QString path = TDirectory::Combine(parent, name, true);
    const auto shc = TRicercaFile(path, prefixes).Cerca(name, ".shc");
    return shc ? std::optional(Candidate{label, {name, path}, shc->file}) : std::nullopt;
}

const Candidate& newerOf(const Candidate& work, const Candidate& base, const Summary& summary)
{
    if (work.shc.modified == base.shc.modified) {
        summary(text::format("File %s \"%s\" e file %s \"%s\" in linea (%s)", work.label, work.shc.path,
                             base.label, base.shc.path, text::dateTime(work.shc.modified)));
        return base;
    }
    const bool workIsNewer = work.shc.modified > base.shc.modified;
    const Candidate& newer = workIsNewer ? work : base;
    const Candidate& older = workIsNewer ? base : work;
    summary(text::format("File %s \"%s\" più recente (%s) del file %s \"%s\" (%s)", newer.label,
                         newer.shc.path, text::dateTime(newer.shc.modified), older.label, older.shc.path,
                         text::dateTime(older.shc.modified)));
    return newer;
}

[[noreturn]] void failWithSystemReason(const QString& message)
{
    throw Error(message + qt_error_string());
}

bool isCuttingFile(const files::Entry& entry)
{
    return entry.isArchive() &&
           (files::matchesMask(entry.name, u"*.SHC") || files::matchesMask(entry.name, u"*.DIE"));
}

} // namespace

std::optional<ArticleFolder> ScegliCartella(const ArticleReference& reference,
                                            const ArticleFolderSearch& search, const Summary& summary)
{
    const auto work = candidateIn(search.work, "Directory lavoro", reference, search.prefixes);
    const auto base = candidateIn(search.base, "Directory lavoro base", reference, search.prefixes);
    if (work && base)
        return newerOf(*work, *base, summary).folder;
    if (work || base)
        return (work ? work : base)->folder;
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
    for (const QString& name : isLink ? QStringList() : TDirectory::GetFiles(folder)) {
        if (!TFile::Delete(files::join(folder, name)))
            failWithSystemReason(text::format("Fallita eliminazione file \"%s\" da \"%s\" ", name, target));
    }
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
        if (isCuttingFile(entry) && !copy.findFile(entry.name) && !copy.copyIn(entry.path, entry.name))
            failWithSystemReason(
                text::format("Fallita copia file \"%s\" da \"%s\" a \"%s\" ", entry.name, source, target));
    }
}

} // namespace torvi

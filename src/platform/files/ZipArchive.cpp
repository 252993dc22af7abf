/*
 * Builds the archive with libzip in two stages: `addStored` only registers each file, and
 * `zip_close` then reads them all and writes the result. A file that cannot be read may therefore
 * fail as late as the close.
 */
#include "platform/files/ZipArchive.h"

#include "platform/Error.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"

#include <QFile>

#include <zip.h>

namespace torvi::files {
namespace {

bool addStored(zip_t* archive, const QString& member)
{
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(resolve(member)), 0, 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(archive, nameOf(member).toUtf8(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when the add succeeds; until then it has to be
        // freed here.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
}

} // namespace

void writeStoredZip(const QString& path, const QStringList& members)
{
    zip_t* archive = zip_open(QFile::encodeName(resolve(path)), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw Error(text::format("Impossibile creare l'archivio \"%s\"", path));
    const auto add = [archive](const QString& member) { return addStored(archive, member); };
    if (std::ranges::all_of(members, add) && zip_close(archive) == 0)
        return;
    // A failed close leaves the archive open, and the reason must be copied before the discard
    // frees it.
    const QString reason = zip_strerror(archive);
    zip_discard(archive);
    throw Error(text::format("Impossibile creare l'archivio \"%s\": %s", path, reason));
}

} // namespace torvi::files

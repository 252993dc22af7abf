/*
 * Checks folders before a run starts and turns a missing setting, a missing folder or a lack of
 * drawings into an Error with a text for the user.
 */
#include "automation/mapping/DrawingFolders.h"

#include "automation/lookup/ConfiguredFolders.h"
#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"

namespace torvi {

void requireFolder(const QString& path, const QString& label, const QString& whenEmpty)
{
    // Tested first, because the message below would otherwise show a gap where the path belongs.
    if (path.isEmpty())
        throw Error(whenEmpty);
    if (!TDirectory::Exists(path))
        throw Error(text::format("%s %s non trovata", label, path));
}

int requireDrawings(const QString& folder)
{
    const int count = ContaFile(folder, "dxf");
    if (count == 0)
        throw Error(text::format("Nessun file .dxf trovato nella directory %s", folder));
    return count;
}

} // namespace torvi

#pragma once

#include "platform/files/Folder.h"

#include <QStringList>

#include <optional>

namespace torvi {

/// Finds files by name, alone or after one of a list of prefixes, in a folder that it reads once.
class TRicercaFile {
public:
    struct Found {
        files::Entry file;
        QString prefix; ///< Empty when the name stands alone.
    };

    static inline const QString anyExtension = ".*";

    /// The prefixes are separated by commas, and may hold the wildcards '*' and '?'.
    TRicercaFile(const QString& folder, const QString& prefixList);

    /// The first file in name order; case does not count. The name is taken literally, and one that is not
    /// plain is never found. With `anyExtension`, A1.dxf comes before A1.2.dxf for the name A1.
    std::optional<Found> Cerca(const QString& name, const QString& extension) const;

private:
    QStringList prefixes_;
    std::multimap<QString, files::Entry> files_; ///< By folded name.
};

} // namespace torvi

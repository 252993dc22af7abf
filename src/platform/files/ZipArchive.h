#pragma once

#include <QStringList>

namespace torvi::files {

/// Makes a zip, in place of any other of that name, that holds the files under their bare names and without
/// compression. It appears whole, or this throws; two files of one name are a failure.
void writeStoredZip(const QString& path, const QStringList& members);

} // namespace torvi::files

#pragma once

#include <QString>

namespace torvi {

/// Throws the second text when the path is empty, and "<label> <path> non trovata" when there is no such
/// folder.
void requireFolder(const QString& path, const QString& label, const QString& whenEmpty);

/// How many drawings the folder holds. Throws when it holds none.
int requireDrawings(const QString& folder);

} // namespace torvi

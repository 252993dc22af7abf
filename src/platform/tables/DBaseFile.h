#pragma once

#include "platform/dataset/Dataset.h"

namespace torvi::db {

/// Writes the rows from the current one to the end, read forward and held nowhere, as a dBase III table in
/// Windows-1252, or throws. The format has no memos: texts keep
/// their first 254 characters. Names keep their first 10, and are numbered where that makes two alike.
void writeDBaseFile(const QString& path, Dataset& rows);

} // namespace torvi::db

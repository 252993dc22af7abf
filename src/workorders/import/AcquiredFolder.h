#pragma once

#include "platform/files/Folder.h"

/// The acquired folder is the record of what the import has filed. A file keeps its name there, and a later
/// file of the same name goes beside it as "a (2).txt", "a (3).txt" and so on.
namespace torvi::acquisitions {

/// The name of the copy of that number; the first has the name itself.
QString copyName(const QString& name, int number);
/// The entries, of the acquired folder's listing, that are files and copies of the name, in any case.
std::vector<files::Entry> copiesOf(const std::vector<files::Entry>& listing, const QString& name);

} // namespace torvi::acquisitions

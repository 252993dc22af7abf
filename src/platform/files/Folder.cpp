/*
 * Reads a folder once into a multimap keyed by case-folded name and answers lookups from it
 * without going back to the disk. Names that differ only in case share a key, and both stay
 * listed. `copyIn` and `forget` keep the map in step with changes made through or reported to it;
 * a pointer from `find` lasts until its entry is dropped.
 */
#include "platform/files/Folder.h"

#include "platform/files/Files.h"
#include "platform/text/Italian.h"

#include <QDirIterator>

namespace torvi::files {
namespace {

Entry entryOf(const QFileInfo& info)
{
    return {.name = info.fileName(),
            .path = info.filePath(),
            .modified = text::wallClock(info.lastModified()),
            .size = info.size(),
            .isFolder = info.isDir(),
            .isFile = info.isFile(),
            .isLink = info.isSymLink()};
}

} // namespace

std::vector<Entry> list(const QString& folder)
{
    return Folder(folder).entries();
}

Folder::Folder(const QString& path) : path_(withSeparator(resolve(path)))
{
    if (path_.isEmpty())
        return;
    for (QDirIterator found(path_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
         found.hasNext();) {
        Entry entry = entryOf(found.nextFileInfo());
        entries_.emplace(entry.name.toCaseFolded(), std::move(entry));
    }
}

std::vector<Entry> Folder::entries() const
{
    std::vector<Entry> sorted;
    for (const auto& [key, entry] : entries_)
        sorted.push_back(entry);
    return sorted;
}

const Entry* Folder::find(const QString& name) const
{
    const auto [first, last] = entries_.equal_range(name.toCaseFolded());
    if (first == last || !isPlainName(name))
        return nullptr;
    // With `Readme` and `README` under one key the exact spelling wins; for `readme` it is the one
    // read first.
    const auto exact = std::find_if(first, last, [&](const auto& twin) { return twin.second.name == name; });
    return &(exact != last ? exact : first)->second;
}

const Entry* Folder::findFile(const QString& name) const
{
    const Entry* entry = find(name);
    return entry && entry->isFile ? entry : nullptr;
}

const Entry* Folder::findFolder(const QString& name) const
{
    const Entry* entry = find(name);
    return entry && entry->isFolder ? entry : nullptr;
}

bool Folder::copyIn(const QString& source, const QString& name)
{
    const Entry* existing = find(name);
    // An existing entry keeps its spelling: copying in `README.TXT` over `Readme.txt` replaces the
    // latter and creates no twin.
    const QString target = existing ? existing->path : path_ + name;
    if (path_.isEmpty() || !isPlainName(name) || !copyExactly(resolve(source), target))
        return false;
    Entry entry = entryOf(QFileInfo(target));
    // The multimap would otherwise keep the old size and time beside the new entry.
    forget(entry.name);
    entries_.emplace(entry.name.toCaseFolded(), std::move(entry));
    return true;
}

void Folder::forget(const QString& name)
{
    const Entry* entry = find(name);
    for (auto [at, last] = entries_.equal_range(name.toCaseFolded()); at != last; ++at) {
        // Comparing addresses drops just the twin that `find` chose; when it found none, nothing
        // matches.
        if (&at->second == entry) {
            entries_.erase(at);
            return;
        }
    }
}

} // namespace torvi::files

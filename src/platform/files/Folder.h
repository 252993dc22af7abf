#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <vector>

namespace torvi::files {

struct Entry {
    QString name;
    QString path;
    QDateTime modified;
    qint64 size = 0;
    bool isFolder = false;
    bool isFile = false;
    bool isLink = false;

    /// What Windows programs mark with the archive attribute: a regular file that is not hidden.
    bool isArchive() const { return isFile && !name.startsWith(u'.'); }
};

/// The folder's entries, sorted by name without regard to case. A folder that cannot be read is empty.
std::vector<Entry> list(const QString& folder);

/// A folder read once, for a run that looks up or adds many names. Names are taken literally and case does
/// not count; one that is not plain is never found, and never written.
class Folder {
public:
    explicit Folder(const QString& path);

    /// Resolved, with its trailing separator.
    const QString& path() const { return path_; }
    std::vector<Entry> entries() const;
    const Entry* find(const QString& name) const;
    const Entry* findFile(const QString& name) const;
    const Entry* findFolder(const QString& name) const;

    /// As `TFile::Copy`, keeping the listing up to date.
    bool copyIn(const QString& source, const QString& name);
    /// Drops an entry that has been moved away or deleted.
    void forget(const QString& name);

private:
    QString path_;
    std::multimap<QString, Entry> entries_; ///< By folded name.
};

} // namespace torvi::files

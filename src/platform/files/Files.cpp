/*
 * Copies, moves, deletes and probes files and folder trees, and reads and writes whole files. New
 * contents reach their target through a `Draft`, so a copy that breaks off leaves the old file in
 * place. Tree copies and moves share `copyTree`, which collects the entries it went through;
 * `TDirectory::Move` deletes from that list, and only after a complete copy. A failed copy or
 * deletion shows in the result, whereas `read`, `writeAtomically` and `makeFolders` throw.
 */
#include "platform/files/Files.h"

#include "platform/Error.h"
#include "platform/files/Draft.h"
#include "platform/files/Folder.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <csignal>

namespace torvi {
namespace {

// `list` gives no entries for a missing folder, just as for an empty one, so the tree operations
// ask here first.
QString existingFolder(const QString& path)
{
    if (!TDirectory::Exists(path))
        throw Error(text::format("Directory %s non trovata", path));
    return files::resolve(path);
}

// Climbs from the path towards the root: `/a/b/c`, `/a/b`, `/a`. Each step compares identity, not
// spelling, so a folder reached through a link is recognised too. Steps that do not exist yet
// match nothing, and the climb goes on.
bool liesWithin(const QString& path, const QString& folder)
{
    for (QString ancestor = QFileInfo(path).absoluteFilePath(); !ancestor.isEmpty();
         ancestor = ancestor.section(u'/', 0, -2)) {
        if (files::isSame(ancestor, folder))
            return true;
    }
    return false;
}

/// Lists what it has copied, each folder after its contents.
bool copyTree(const QString& from, const QString& to, std::vector<files::Entry>& arrived)
{
    const QString source = existingFolder(from);
    // This has to come before the target is created, or the listing of the source would contain
    // the copy itself.
    if (liesWithin(files::resolve(to), source))
        return false;
    TDirectory::CreateDirectory(to);
    files::Folder target(to);
    // `CreateDirectory` is also false for a folder that was there already, so existence decides
    // instead.
    bool complete = TDirectory::Exists(to);
    QString previous;
    for (const files::Entry& entry : files::list(source)) {
        // Two names that differ only in case would land on one entry, and the second replace the first.
        const bool isTwin = std::exchange(previous, entry.name).compare(entry.name, Qt::CaseInsensitive) == 0;
        const files::Entry* existing = target.find(entry.name);
        if (isTwin || entry.isLink || !files::isPlainName(entry.name) ||
            (entry.isFolder && existing && existing->isLink))
            complete = false;
        else if (entry.isFolder)
            complete &= copyTree(entry.path, target.path() + entry.name, arrived);
        else if (entry.isArchive())
            complete &= target.copyIn(entry.path, entry.name);
        // A failed copy is listed as well. That does no harm, since `complete` is then false and
        // `Move` leaves the list unused. Hidden files are neither copied nor listed, and do not
        // make the copy incomplete.
        if (entry.isFolder || entry.isArchive())
            arrived.push_back(entry);
    }
    return complete;
}

/// A network folder refuses a lease also when nobody writes the file, whenever its server has granted no
/// caching of it; the file systems of local disks refuse one only for a writer.
bool hasLocalLeases(int file)
{
    constexpr decltype(statfs::f_type) localDisks[] = {
        0xEF53,     // ext2, ext3, ext4
        0x58465342, // xfs
        0x9123683E, // btrfs
        0xF2F52010, // f2fs
        0x2FC12FC1, // zfs
        0x01021994, // tmpfs
        0x794C7630, // overlay
    };
    struct statfs system = {};
    return ::fstatfs(file, &system) == 0 &&
           std::ranges::find(localDisks, system.f_type) != std::end(localDisks);
}

/// Another program may have written into the tree since it was copied: what it wrote stays.
bool removeIfUnchanged(const files::Entry& copied)
{
    // `rmdir` removes only an empty folder. One that still holds hidden or newly written files
    // stays, and that does not count as a failure.
    if (copied.isFolder) {
        QDir().rmdir(copied.path);
        return true;
    }
    // Size and time are compared with those listed before the copy, so a file rewritten since is
    // kept and makes the move report false.
    const QFileInfo now(copied.path);
    return now.size() == copied.size && text::wallClock(now.lastModified()) == copied.modified &&
           QFile::remove(copied.path);
}

} // namespace

bool TFile::Exists(const QString& Percorso)
{
    return QFileInfo(files::resolve(Percorso)).isFile();
}

bool TFile::Copy(const QString& Origine, const QString& Destinazione)
{
    return files::copyExactly(files::resolve(Origine), files::resolve(Destinazione));
}

bool TFile::Delete(const QString& Percorso)
{
    return !Percorso.isEmpty() && QFile::remove(files::resolve(Percorso));
}

bool TFile::Move(const QString& Origine, const QString& Destinazione)
{
    // `Copy` refuses a file as its own target, so `Delete` is not reached in that case. If only
    // the deletion fails, both files remain and the result is false.
    return Copy(Origine, Destinazione) && Delete(Origine);
}

bool TFile::Rename(const QString& Percorso, const QString& NuovoNome)
{
    if (GetFileName(Percorso).compare(NuovoNome, Qt::CaseInsensitive) == 0)
        return Exists(Percorso);
    return files::isPlainName(NuovoNome) && Move(Percorso, files::folderOf(Percorso) + NuovoNome);
}

bool TFile::IsInUse(const QString& Percorso)
{
    if (!Exists(Percorso))
        return false;
    QFile file(files::resolve(Percorso));
    // A file that cannot be opened counts as in use. The lock taken here goes when `file` is
    // closed on return.
    if (!file.open(QFile::ReadOnly) || ::flock(file.handle(), LOCK_EX | LOCK_NB) != 0)
        return true;
    // With its length left at zero the range covers the whole file. The call places no lock; it
    // only reports one that would conflict, or `F_UNLCK`.
    struct flock range = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
    if (::fcntl(file.handle(), F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK)
        return true;
    // A write lease is refused while anybody else has the file open. Should somebody open it during ours,
    // the notice comes as a signal that is ignored by default.
    ::fcntl(file.handle(), F_SETSIG, SIGURG);
    // Only `EAGAIN` speaks of another opener. Other errors, such as a file system without leases,
    // tell nothing and count as not in use.
    return ::fcntl(file.handle(), F_SETLEASE, F_WRLCK) != 0 && errno == EAGAIN;
}

bool TFile::IsBeingWritten(const QString& Percorso)
{
    QFile file(files::resolve(Percorso));
    if (!file.open(QFile::ReadOnly) || !hasLocalLeases(file.handle()))
        return false;
    // A read lease is refused while anybody has the file open for writing. One that opens it for writing
    // during ours waits for the lease to end, which it does at once.
    ::fcntl(file.handle(), F_SETSIG, SIGURG);
    if (::fcntl(file.handle(), F_SETLEASE, F_RDLCK) != 0)
        return errno == EAGAIN;
    ::fcntl(file.handle(), F_SETLEASE, F_UNLCK);
    return false;
}

bool TDirectory::Exists(const QString& Percorso)
{
    return QFileInfo(files::resolve(Percorso)).isDir();
}

bool TDirectory::CreateDirectory(const QString& Percorso)
{
    return !Percorso.isEmpty() && QDir().mkdir(files::resolve(Percorso));
}

QStringList TDirectory::GetFiles(const QString& Percorso, const QString& Maschera)
{
    QStringList names;
    // A folder that is missing or unreadable gives an empty list here, not an exception.
    for (const files::Entry& entry : files::list(Percorso)) {
        if (entry.isArchive() && files::matchesMask(entry.name, Maschera))
            names << entry.name;
    }
    return names;
}

QStringList TDirectory::GetDirectories(const QString& Percorso, const QString& Maschera)
{
    QStringList names;
    for (const files::Entry& entry : files::list(Percorso)) {
        if (entry.isFolder && files::matchesMask(entry.name, Maschera))
            names << entry.name;
    }
    return names;
}

QString TDirectory::Combine(const QString& Cartella, const QString& Nome, bool ConSeparatoreFinale)
{
    return files::join(Cartella,
                       ConSeparatoreFinale ? files::withSeparator(Nome) : files::withoutSeparator(Nome));
}

bool TDirectory::Copy(const QString& Origine, const QString& Destinazione)
{
    std::vector<files::Entry> arrived;
    return copyTree(Origine, Destinazione, arrived);
}

bool TDirectory::DeleteContents(const QString& Percorso)
{
    bool complete = true;
    for (const files::Entry& entry : files::list(existingFolder(Percorso))) {
        // `isFolder` also holds for a link to a folder, so links are taken first and only the link
        // goes. A hidden regular file matches neither branch: it stays, and the result can still
        // be true.
        if (entry.isLink || entry.isArchive())
            complete &= QFile::remove(entry.path);
        else if (entry.isFolder) // a backslash in its name would lead elsewhere
            complete &= files::isPlainName(entry.name) && Delete(entry.path);
    }
    return complete;
}

bool TDirectory::Delete(const QString& Percorso)
{
    // With a trailing separator the system would look at the folder behind a link instead of the
    // link.
    const QString folder = files::withoutSeparator(existingFolder(Percorso));
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    // The result speaks of the contents alone, so it can be true while the folder remains.
    const bool emptied = DeleteContents(folder);
    QDir().rmdir(folder); // hidden files keep it
    return emptied;
}

bool TDirectory::Move(const QString& Origine, const QString& Destinazione)
{
    std::vector<files::Entry> arrived;
    if (!copyTree(Origine, Destinazione, arrived))
        return false;
    const QString source = files::withoutSeparator(files::resolve(Origine));
    // When the source is itself a link, only the link is removed; the folder behind it keeps its
    // files.
    if (QFileInfo(source).isSymLink())
        return QFile::remove(source);
    // `count_if` visits the whole list, where `all_of` would stop at the first file that stays.
    // Folders come after their contents, so they are empty by their turn.
    const bool removed = std::ranges::count_if(arrived, removeIfUnchanged) == std::ssize(arrived);
    QDir().rmdir(source);
    return removed;
}

namespace files {

QByteArray read(const QString& path)
{
    QFile file(resolve(path));
    const QByteArray content = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    // One check covers a failed open and a read that broke off; an empty file has no error and
    // gives empty bytes.
    if (file.error() != QFile::NoError)
        throw Error(text::format("Impossibile leggere il file \"%s\": %s", path, file.errorString()));
    return content;
}

void writeAtomically(const QString& path, const QByteArray& content, const QDateTime& modified)
{
    Draft draft(resolve(path));
    if (!draft.write(content) || !draft.publish(modified))
        failWriting(path);
}

bool writeNew(const QString& path, const QByteArray& content, const QDateTime& modified)
{
    Draft draft(resolve(path), Draft::Existing::Keep);
    if (draft.write(content) && draft.publish(modified))
        return true;
    if (draft.nameTaken())
        return false;
    failWriting(path);
}

void makeFolders(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(resolve(path)))
        throw Error(text::format("Impossibile creare la directory \"%s\": %s", path, qt_error_string()));
}

bool isSame(const QString& first, const QString& second)
{
    // Inode numbers are unique only within one device, hence both comparisons. `stat` follows
    // links, and a missing path is never the same as another, so copying to a new name passes.
    struct stat one = {}, other = {};
    return ::stat(QFile::encodeName(first), &one) == 0 && ::stat(QFile::encodeName(second), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool copyExactly(const QString& source, const QString& target)
{
    constexpr qint64 chunkSize = 1 << 16;
    QFile input(source);
    if (!QFileInfo(source).isFile() || isSame(source, target) || !input.open(QFile::ReadOnly))
        return false;
    Draft draft(target);
    // 150,000 bytes come as chunks of 65,536, 65,536 and 18,928. An empty chunk means either the
    // end or a read error, so the error is checked before publishing. On an early return the
    // draft's destructor removes the hidden file.
    for (QByteArray chunk; !(chunk = input.read(chunkSize)).isEmpty();) {
        if (!draft.write(chunk))
            return false;
    }
    return input.error() == QFile::NoError && draft.publish(input.fileTime(QFile::FileModificationTime));
}

} // namespace files
} // namespace torvi

#include "platform/files/Draft.h"

#include "platform/Error.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace torvi::files {
namespace {

/// A file that is rewritten keeps its permissions, so that a private one stays private; a new one has the
/// default.
bool takeName(const QString& file, const QString& target)
{
    const QByteArray from = QFile::encodeName(file), to = QFile::encodeName(target);
    struct stat old = {};
    if (::lstat(to, &old) == 0 && S_ISREG(old.st_mode) && ::chmod(from, old.st_mode & 07777) != 0)
        return false;
    return std::rename(from, to) == 0;
}

bool cannotDoThere(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

/// Fails with EEXIST when the name is taken, however close two writers come. Where the folder cannot rename
/// without replacing, a second link does the same, and the hidden name goes after it. Where it has no links
/// either (FAT and exFAT disks, many network shares), the name is taken by an exclusive create of an empty
/// file, which the draft then replaces: for that moment the name shows an empty file.
bool takeFreeName(const QString& file, const QString& target)
{
    const QByteArray from = QFile::encodeName(file), to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (!cannotDoThere(errno))
        return false;
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    if (!cannotDoThere(errno))
        return false;
    const int claim = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claim < 0)
        return false;
    ::close(claim);
    if (std::rename(from, to) == 0)
        return true;
    const int failure = errno;
    ::unlink(to);
    errno = failure;
    return false;
}

bool stamp(const QString& file, const QDateTime& modified)
{
    // Both times, since a FAT disk through FUSE ignores the one without the other.
    timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    const qint64 milliseconds = modified.toMSecsSinceEpoch();
    times[1] = {.tv_sec = milliseconds / 1000, .tv_nsec = milliseconds % 1000 * 1'000'000};
    return ::utimensat(AT_FDCWD, QFile::encodeName(file), times, 0) == 0;
}

/// The process's number keeps apart two processes that a fork has left with one random sequence.
QString hiddenName(const QString& folder)
{
    return folder + ".torvi" + QString::number(::getpid(), 36) + u'-' +
           QString::number(QRandomGenerator::global()->generate64(), 36);
}

} // namespace

Draft::Draft(const QString& target, Existing existing)
    : target_(target), file_(hiddenName(folderOf(target))), existing_(existing)
{
    exists_ = sound_ = !target.isEmpty() && file_.open(QFile::WriteOnly | QFile::NewOnly | QFile::Unbuffered);
}

Draft::~Draft()
{
    if (exists_)
        file_.remove();
}

bool Draft::write(const QByteArray& bytes)
{
    return sound_ = sound_ && file_.write(bytes) == bytes.size();
}

bool Draft::publish(const QDateTime& modified)
{
    if (!std::exchange(sound_, false))
        return false;
    if (modified.isValid())
        file_.setFileTime(modified, QFile::FileModificationTime);
    // A network folder may report a failed write only when the file is closed.
    file_.unsetError();
    file_.close();
    if (file_.error() != QFile::NoError)
        return false;
    exists_ = existing_ == Existing::Replace ? !takeName(file_.fileName(), target_)
                                             : !takeFreeName(file_.fileName(), target_);
    nameTaken_ = exists_ && errno == EEXIST;
    // Some file systems (a FAT disk through FUSE) stamp a file with the time of its close or of its rename.
    if (!exists_ && modified.isValid() && QFileInfo(target_).lastModified() != modified)
        stamp(target_, modified);
    return !exists_;
}

ScratchFolder::ScratchFolder(const QString& target)
    : target_(QFileInfo(resolve(target)).absoluteFilePath()), folder_(folderOf(target_) + ".torviXXXXXX")
{
    if (!folder_.isValid())
        failWriting(target);
}

QString ScratchFolder::path(const QString& name) const
{
    return join(folder_.path(), name);
}

void ScratchFolder::publish(const QString& name) const
{
    if (!takeName(path(name), target_))
        failWriting(target_);
}

void failWriting(const QString& path)
{
    throw Error(text::format("Impossibile scrivere il file \"%s\": %s", path, qt_error_string()));
}

} // namespace torvi::files

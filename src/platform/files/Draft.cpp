#include "platform/files/Draft.h"

#include "platform/Error.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"

#include <QRandomGenerator>

#include <sys/stat.h>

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

} // namespace

Draft::Draft(const QString& target)
    : target_(target),
      file_(folderOf(target) + ".torvi" + QString::number(QRandomGenerator::global()->generate64(), 36))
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
    exists_ = file_.error() != QFile::NoError || !takeName(file_.fileName(), target_);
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

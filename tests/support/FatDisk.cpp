/*
 * Builds a FAT image in a temporary folder, mounts it over the given folder with external tools,
 * and unmounts it at the end. The constructor does not throw: the first step that fails leaves its
 * reason in failure_ and ends the work.
 */
#include "support/FatDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/statfs.h>

namespace torvi::test {
namespace {

/// Its complaint, or nothing.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // A FAT disk keeps times without their zone, and fusefat reads them back in another zone than it wrote
    // them in, unless that is UTC.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", "UTC");
    process.setProcessEnvironment(environment);
    // Puts the error output in with the rest, so readAll() below returns the tool's complaint
    // wherever it was written.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000))
        return program + ": " + process.errorString();
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + ": " + QString::fromLocal8Bit(process.readAll()).trimmed();
    return {};
}

constexpr decltype(statfs::f_type) fuse = 0x65735546;

bool isFuse(const QString& folder)
{
    struct statfs system = {};
    return ::statfs(QFile::encodeName(folder), &system) == 0 && system.f_type == fuse;
}

} // namespace

FatDisk::FatDisk(const QString& folder) : folder_(QDir(folder).absolutePath())
{
    if (!QFile::exists("/dev/fuse")) {
        failure_ = "FUSE is missing here (no /dev/fuse)";
        return;
    }
    const QString image = image_.filePath("disk.img");
    QFile disk(image);
    // 64 << 20 bytes are 64 MiB; resize() gives the file its length without writing its content.
    if (!disk.open(QFile::WriteOnly) || !disk.resize(64 << 20)) {
        failure_ = "no room for the disk image: " + disk.errorString();
        return;
    }
    disk.close();
    QDir().mkpath(folder_);
    if (failure_ = run("mkfs.vfat", {"-F", "32", image}); !failure_.isEmpty())
        return;
    if (failure_ = run("fusefat", {"-o", "rw+,nonempty", image, folder_}); !failure_.isEmpty())
        return;
    // Set before the check below, so that the destructor unmounts even when the check finds no
    // FUSE file system there.
    mounted_ = true;
    if (!isFuse(folder_))
        failure_ = "fusefat mounted nothing over " + folder_;
}

FatDisk::~FatDisk()
{
    // -z detaches the mount at once even if a file on it is still open.
    if (mounted_)
        run("fusermount", {"-u", "-z", folder_});
}

} // namespace torvi::test

#pragma once

#include <QString>
#include <QTemporaryDir>

namespace torvi::test {

/// A real FAT disk, as a customer's USB stick: a disk image made by mkfs.vfat and mounted over a folder by
/// fusefat. It has no hard links and cannot rename without replacing. What the folder held is hidden while
/// the disk is mounted, and the disk goes with all it holds.
class FatDisk {
public:
    explicit FatDisk(const QString& folder);
    ~FatDisk();
    Q_DISABLE_COPY_MOVE(FatDisk)

    /// Empty when the disk is mounted; else why not, as when FUSE is missing here.
    const QString& failure() const { return failure_; }

private:
    QString folder_, failure_;
    QTemporaryDir image_;
    bool mounted_ = false;
};

} // namespace torvi::test

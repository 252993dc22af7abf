#pragma once

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

/// Making a file out of sight, so that a failure leaves whatever had that name untouched.
namespace torvi::files {

/// A hidden file beside its target, which takes the target's name only when it is complete.
class Draft {
public:
    /// What becomes of a file that has the target's name already.
    enum class Existing { Replace, Keep };

    /// The target is a resolved path.
    explicit Draft(const QString& target, Existing existing = Existing::Replace);
    ~Draft();

    /// False from the first failure on.
    [[nodiscard]] bool write(const QByteArray& bytes);
    [[nodiscard]] bool publish(const QDateTime& modified = {});
    /// After a failed `publish`: another file has the name, and it stayed.
    bool nameTaken() const { return nameTaken_; }

private:
    QString target_;
    QFile file_;
    Existing existing_;
    bool sound_;
    bool exists_; ///< Under its hidden name.
    bool nameTaken_ = false;
};

/// A hidden folder beside a target file, for the programs and libraries that choose their own file names.
/// It goes away with all that it holds.
class ScratchFolder {
public:
    /// Throws when the target's folder cannot be written.
    explicit ScratchFolder(const QString& target);

    QString path(const QString& name = {}) const;
    /// Makes the file of that name the target, or throws.
    void publish(const QString& name) const;

private:
    QString target_;
    QTemporaryDir folder_;
};

/// Throws, with the system's reason for the call that has just failed.
[[noreturn]] void failWriting(const QString& path);

} // namespace torvi::files

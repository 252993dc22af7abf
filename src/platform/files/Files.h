#pragma once

#include "platform/files/Paths.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace torvi {

struct TFile {
    TFile() = delete;

    static bool Exists(const QString& Percorso);
    static QString GetFileName(const QString& Percorso) { return files::nameOf(Percorso); }
    /// Overwrites, keeps the modification time, and the copy appears whole. Refuses to copy a file onto
    /// itself.
    static bool Copy(const QString& Origine, const QString& Destinazione);
    static bool Delete(const QString& Percorso);
    /// The source is deleted only once it has arrived.
    [[nodiscard]] static bool Move(const QString& Origine, const QString& Destinazione);
    /// Within its folder; a name that differs only in case leaves the file as it is.
    [[nodiscard]] static bool Rename(const QString& Percorso, const QString& NuovoNome);
    /// Somebody has the file open or locked.
    static bool IsInUse(const QString& Percorso);
    /// Somebody has the file open for writing. False where that cannot be told: a network folder, or a file
    /// that is another user's.
    static bool IsBeingWritten(const QString& Percorso);
};

/// Tree operations follow no link, leave hidden files alone, and go on past a failure, which their result
/// reports. They throw when the source folder is missing.
struct TDirectory {
    TDirectory() = delete;

    static bool Exists(const QString& Percorso);
    /// One level; false when it was there already.
    static bool CreateDirectory(const QString& Percorso);
    /// Names alone, sorted.
    static QStringList GetFiles(const QString& Percorso, const QString& Maschera = "*.*");
    static QStringList GetDirectories(const QString& Percorso, const QString& Maschera = "*");
    static QString Combine(const QString& Cartella, const QString& Nome, bool ConSeparatoreFinale = false);

    [[nodiscard]] static bool Copy(const QString& Origine, const QString& Destinazione);
    static bool DeleteContents(const QString& Percorso);
    static bool Delete(const QString& Percorso);
    /// The source stays whole unless everything has arrived.
    [[nodiscard]] static bool Move(const QString& Origine, const QString& Destinazione);
};

namespace files {

// These throw, with the path and the system's reason.
QByteArray read(const QString& path);
/// The file appears whole or not at all. A link at that path is replaced, not followed. A valid time becomes
/// the file's modification time.
void writeAtomically(const QString& path, const QByteArray& content, const QDateTime& modified = {});
/// As `writeAtomically`, but a file that has the name stays as it is: then the result is false. A valid
/// time becomes the file's modification time.
[[nodiscard]] bool writeNew(const QString& path, const QByteArray& content, const QDateTime& modified = {});
/// With every missing parent.
void makeFolders(const QString& path);

/// Whether both resolved paths lead to one existing file or folder.
bool isSame(const QString& first, const QString& second);
/// `TFile::Copy` between paths that are resolved already.
bool copyExactly(const QString& source, const QString& target);

} // namespace files
} // namespace torvi

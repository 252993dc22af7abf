/*
 * Takes paths apart, joins them, matches names against masks, and finds the file on disk that a
 * path in any letter case means. `nameStart` fixes where the last component begins, and the
 * functions that split a path build on it, so they agree on one boundary. They work on the text
 * alone, while `resolve` asks the disk for each spelling. The folder chosen for the host is shared
 * by the whole process.
 */
#include "platform/files/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

#include <algorithm>

namespace torvi::files {
namespace {

QString chosenHostFolder;

bool isSeparator(QChar character)
{
    return character == u'/' || character == u'\\';
}

// Covers a path relative to a drive as well: "C:x.txt" gives 2. A bare name gives 0, since both
// searches return -1.
qsizetype nameStart(const QString& path)
{
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const bool afterDrive = separator < 0 && path.size() > 1 && path[1] == u':';
    return afterDrive ? 2 : separator + 1;
}

QString existingSpelling(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + name))
        return name;
    QString best;
    for (QDirIterator entries(folder.isEmpty() ? "." : folder,
                              QDir::AllEntries | QDir::Hidden | QDir::System);
         entries.hasNext();) {
        entries.next();
        const QString candidate = entries.fileName();
        // When several entries differ in case alone, the smallest wins, whatever the order of the
        // listing: "DATA" before "Data".
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (best.isEmpty() || candidate < best))
            best = candidate;
    }
    return best.isEmpty() ? name : best;
}

} // namespace

QString hostFolder()
{
    return withSeparator(chosenHostFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                    : chosenHostFolder);
}

void setHostFolder(const QString& folder)
{
    chosenHostFolder = folder;
}

QString userFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/torvirobo/";
    QDir().mkpath(folder);
    return folder;
}

QString resolve(const QString& path)
{
    QString native = QString(path).replace(u'\\', u'/');
    // The added separator lets the bare folder match but not a longer name such as "C:/WINDOWSX".
    // For "C:/WINDOWS", `mid(11)` is past the end and leaves just the user's folder.
    if (const QString system = "c:/windows/"; (native + u'/').startsWith(system, Qt::CaseInsensitive))
        native = userFolder() + native.mid(system.size());
    if (native.isEmpty() || QFileInfo::exists(native))
        return native;

    QString resolved = native.startsWith(u'/') ? "/" : "";
    // Each name is looked up in the folder as already respelled. Below a missing component the
    // names stay as given.
    for (const QString& name : native.split(u'/', Qt::SkipEmptyParts))
        resolved += existingSpelling(resolved, name) + u'/';
    return native.endsWith(u'/') ? resolved : resolved.chopped(1);
}

QString join(const QString& folder, const QString& name)
{
    return withSeparator(folder) + name;
}

QString withSeparator(const QString& folder)
{
    // Empty stays empty, so that `join` of "" and "x" gives the relative "x" and not "/x".
    return folder.isEmpty() || isSeparator(folder.back()) ? folder : folder + u'/';
}

QString withoutSeparator(const QString& folder)
{
    return folder.size() > 1 && isSeparator(folder.back()) ? folder.chopped(1) : folder;
}

QString folderOf(const QString& path)
{
    return path.first(nameStart(path));
}

QString nameOf(const QString& path)
{
    return path.sliced(nameStart(path));
}

QString extensionOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the name belongs to a folder: in "a.b/c" the dot is at 1 and the name starts at
    // 4.
    return dot < nameStart(path) ? QString() : path.sliced(dot);
}

QString stemOf(const QString& path)
{
    return nameOf(path).chopped(extensionOf(path).size());
}

QString withExtension(const QString& path, const QString& extension)
{
    return path.chopped(extensionOf(path).size()) + extension;
}

bool isPlainName(QStringView name)
{
    const auto isForbidden = [](QChar character) {
        return isSeparator(character) || character.unicode() < 32;
    };
    return !name.isEmpty() && name != u"." && name != u".." && std::ranges::none_of(name, isForbidden);
}

bool matchesMask(QStringView name, QStringView mask)
{
    if (mask == u"*.*")
        return true;
    qsizetype inName = 0, inMask = 0, lastStar = -1, resumeAt = 0;
    while (inName < name.size()) {
        // A null character stands for the end of the mask, so that leftover characters of the name
        // go to the last star or fail.
        const QChar wanted = inMask < mask.size() ? mask[inMask] : QChar();
        if (wanted == u'*') {
            lastStar = inMask++;
            resumeAt = inName;
        } else if (wanted == u'?' || wanted.toCaseFolded() == name[inName].toCaseFolded()) {
            ++inName;
            ++inMask;
        } else if (lastStar >= 0) {
            // The last star takes one character more and the match resumes after it. For "abcbd"
            // and "a*bd", the star first takes nothing, then "b", then "bc", which fits.
            inMask = lastStar + 1;
            inName = ++resumeAt;
        } else {
            return false;
        }
    }
    // Only stars may remain, as they can match nothing: "a*" accepts "a", and "a?" does not.
    return mask.mid(inMask).count(u'*') == mask.mid(inMask).size();
}

} // namespace torvi::files

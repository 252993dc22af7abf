#pragma once

#include <QString>

/// Paths come from settings that Windows programs share: both separators are accepted, and case does not
/// count.
namespace torvi::files {

/// The folder of the host's executable, with its trailing separator.
QString hostFolder();
/// Makes another folder stand for the host's, as each test does with its own installation.
void setHostFolder(const QString& folder);
/// This user's writable folder, with its trailing separator. "C:\WINDOWS" stands for it in any path.
QString userFolder();

/// The path as this system knows it: each component takes the spelling of an existing entry, if there is one.
/// A name that is missing costs a listing of its folder, so use a `Folder` for many names.
QString resolve(const QString& path);

QString join(const QString& folder, const QString& name);
QString withSeparator(const QString& folder);
QString withoutSeparator(const QString& folder);
/// With its trailing separator; empty for a bare name.
QString folderOf(const QString& path);
QString nameOf(const QString& path);
/// With its dot; empty when there is none.
QString extensionOf(const QString& path);
/// The name without folder and extension.
QString stemOf(const QString& path);
QString withExtension(const QString& path, const QString& extension);

/// One path component and nothing more. Every name that comes from data must pass this before it is used.
bool isPlainName(QStringView name);
/// Case does not count; '*' and '?' are wildcards, and "*.*" matches every name.
bool matchesMask(QStringView name, QStringView mask);

} // namespace torvi::files

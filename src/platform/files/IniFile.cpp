/*
 * Keeps an ini file as plain lines and parses them at each lookup, so comments, blank lines and
 * order survive a change. `value` answers from the lines last loaded, while `setValue` loads them
 * again, replaces or adds one entry and writes the whole file.
 */
#include "platform/files/IniFile.h"

#include "platform/files/Files.h"
#include "platform/text/Windows1252.h"

#include <optional>

namespace torvi::files {
namespace {

std::optional<QString> sectionOf(const QString& line)
{
    const QString bare = line.trimmed();
    if (!bare.startsWith(u'[') || !bare.contains(u']'))
        return std::nullopt;
    return bare.sliced(1, bare.lastIndexOf(u']') - 1).trimmed();
}

bool sameName(const QString& left, const QString& right)
{
    return left.trimmed().compare(right.trimmed(), Qt::CaseInsensitive) == 0;
}

// A line break inside a name or value would otherwise start a new line, which could then be read
// as another key or section.
QString onOneLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path))
{
    load();
}

void IniFile::load()
{
    const QByteArray bytes = TFile::Exists(path_) ? read(path_) : QByteArray();
    QString content =
        bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.sliced(3)) : text::fromWindows1252(bytes);
    lines_ = content.remove(u'\r').split(u'\n');
    // The final line break leaves an empty piece, which would add a blank line at each write.
    // `split` gives at least one piece, so `last` has an element even for an empty file.
    if (lines_.last().isEmpty())
        lines_.removeLast();
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const QString& line : lines_) {
        if (const auto name = sectionOf(line))
            names << *name;
    }
    return names;
}

// The first matching key ends the search. For `[A]`, `x=1`, a blank line and `[B]`, looking up `y`
// in `A` gives no line and a `sectionEnd` of 2, so a new key goes above the blank line. Without
// the section both stay -1.
IniFile::Place IniFile::find(const QString& section, const QString& key) const
{
    Place place;
    bool inside = false;
    for (qsizetype index = 0; index < lines_.size() && place.line < 0; ++index) {
        const QString& line = lines_[index];
        if (const auto name = sectionOf(line))
            inside = sameName(*name, section);
        else if (inside && line.contains(u'=') && sameName(line.section(u'=', 0, 0), key))
            place.line = index;
        if (inside && !line.trimmed().isEmpty())
            place.sectionEnd = index + 1;
    }
    return place;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    const Place place = find(section, key);
    // Only the first `=` separates: `a=b=c` gives `b=c`.
    return place.line < 0 ? fallback : lines_[place.line].section(u'=', 1).trimmed();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    load(); // somebody else may have written since
    const QString entry = onOneLine(key + u'=' + value);
    if (const Place place = find(section, key); place.line >= 0)
        lines_[place.line] = entry;
    else if (place.sectionEnd >= 0)
        lines_.insert(place.sectionEnd, entry);
    else
        lines_ << u'[' + onOneLine(section) + u']' << entry;
    writeAtomically(path_, text::toWindows1252(lines_.join("\r\n") + "\r\n"));
}

} // namespace torvi::files

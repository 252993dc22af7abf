#include "automation/lookup/RicercaFile.h"

#include "platform/files/Paths.h"

#include <QRegularExpression>

namespace torvi {
namespace {

/// Commas and blanks separate the items, except between double quotes.
QStringList itemsOf(const QString& list)
{
    QStringList items;
    for (const auto& match : QRegularExpression(R"re("([^"]*)"|([^,\s]+))re").globalMatch(list))
        items << match.captured(match.lastCapturedIndex());
    return items;
}

/// What every file name made of this prefix and name begins with.
QString commonStart(const QString& prefix, const QString& name)
{
    const auto wildcard =
        std::ranges::find_if(prefix, [](QChar each) { return each == u'*' || each == u'?'; });
    return (wildcard == prefix.end() ? prefix + name + u'.' : prefix.first(wildcard - prefix.begin()))
        .toCaseFolded();
}

/// What follows the prefix and the name, from its dot; empty when the file is not named so.
QString endingOf(const QString& fileName, const QString& prefix, const QString& name)
{
    for (qsizetype at = -1; (at = fileName.indexOf(name + u'.', at + 1, Qt::CaseInsensitive)) >= 0;) {
        if (files::matchesMask(fileName.first(at), prefix))
            return fileName.sliced(at + name.size());
    }
    return {};
}

} // namespace

TRicercaFile::TRicercaFile(const QString& folder, const QString& prefixList)
    : prefixes_(QStringList(QString()) + itemsOf(prefixList))
{
    for (const files::Entry& entry : files::list(folder)) {
        if (entry.isFile)
            files_.emplace(entry.name.toCaseFolded(), entry);
    }
}

std::optional<TRicercaFile::Found> TRicercaFile::Cerca(const QString& name, const QString& extension) const
{
    if (!files::isPlainName(name))
        return std::nullopt;
    std::map<std::pair<bool, QString>, Found> ranked; // by whether the stem is longer, then by name
    for (const QString& prefix : prefixes_) {
        const QString start = commonStart(prefix, name);
        for (auto at = files_.lower_bound(start); at != files_.end() && at->first.startsWith(start); ++at) {
            const QString ending = endingOf(at->second.name, prefix, name);
            if (!ending.isEmpty() && files::matchesMask(ending, extension))
                ranked.try_emplace({ending.count(u'.') > 1, at->first}, at->second, prefix);
        }
    }
    if (ranked.empty())
        return std::nullopt;
    return ranked.begin()->second;
}

} // namespace torvi

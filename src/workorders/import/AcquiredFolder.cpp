/*
 * Builds the name of a numbered copy and finds such copies again in a listing; both split the name
 * at the same point, so what the one makes the other recognises.
 */
#include "workorders/import/AcquiredFolder.h"

#include "platform/text/Format.h"

#include <QRegularExpression>

namespace torvi::acquisitions {
namespace {

/// Where the number goes: before the extension.
qsizetype numberAt(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at the very start opens no extension: ".env" has it at 0, so its second copy is ".env
    // (2)".
    return dot > 0 ? dot : name.size();
}

} // namespace

QString copyName(const QString& name, int number)
{
    if (number <= 1)
        return name;
    const qsizetype at = numberAt(name);
    return name.left(at) + text::format(" (%d)", number) + name.mid(at);
}

std::vector<files::Entry> copiesOf(const std::vector<files::Entry>& listing, const QString& name)
{
    const qsizetype at = numberAt(name);
    // The number is optional, so the plain name counts among its own copies.
    const QRegularExpression copy("^" + QRegularExpression::escape(name.left(at)) + R"((?: \(\d+\))?)" +
                                      QRegularExpression::escape(name.mid(at)) + "$",
                                  QRegularExpression::CaseInsensitiveOption);
    std::vector<files::Entry> copies;
    for (const files::Entry& entry : listing) {
        if (entry.isArchive() && copy.match(entry.name).hasMatch())
            copies.push_back(entry);
    }
    return copies;
}

} // namespace torvi::acquisitions

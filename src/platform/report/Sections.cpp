#include "platform/report/Sections.h"

#include "platform/Error.h"
#include "platform/text/Format.h"

namespace torvi::report {
namespace {

/// Sections are copied and freed by recursion.
constexpr int deepest = 100;

bool isSameName(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

[[noreturn]] void failAt(qsizetype line)
{
    throw Error(text::format("Parentesi graffe non corrispondenti alla riga %d del report", line + 1));
}

} // namespace

Section Section::parse(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();

    Section root;
    std::vector<Section*> open = {&root};
    int braces = 0;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString& line = lines[at];
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            if (lines.value(at + 1) == u"{") {
                if (++braces > deepest)
                    throw Error(text::format("Troppe sezioni annidate alla riga %d del report", at + 1));
                ++at;
            } else if (braces > 0) {
                failAt(at);
            } else {
                open.resize(1);
            }
            open.push_back(&open.back()->children.emplace_back(Section{line.sliced(1).chopped(1)}));
        } else if (line == u"}") {
            if (--braces < 0)
                failAt(at);
            open.pop_back();
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0) {
            open.back()->entries.emplace_back(line.first(equals).trimmed(), line.sliced(equals + 1));
        }
    }
    if (braces > 0)
        failAt(lines.size() - 1);
    return root;
}

const Section& Section::child(const QString& wanted) const
{
    static const Section missing;
    const std::vector<const Section*> found = childrenNamed(wanted);
    return found.empty() ? missing : *found.front();
}

std::vector<const Section*> Section::childrenNamed(const QString& wanted) const
{
    std::vector<const Section*> found;
    for (const Section& each : children) {
        if (isSameName(each.name, wanted))
            found.push_back(&each);
    }
    return found;
}

QString Section::value(const QString& key, const QString& fallback) const
{
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return isSameName(entry.first, key); });
    return found == entries.end() ? fallback : found->second;
}

double Section::number(const QString& key, double fallback) const
{
    constexpr double largest = 1e8;
    const QString written = value(key);
    bool ok = written.isEmpty();
    const double result = ok ? fallback : written.toDouble(&ok);
    if (!ok || !(std::abs(result) < largest))
        throw Error(text::format("Valore non valido nel report: %s=%s", key, written));
    return result;
}

bool Section::isOn(const QString& key, bool fallback) const
{
    const QString written = value(key).trimmed();
    return written.isEmpty() ? fallback : written == u"1" || isSameName(written, "True");
}

} // namespace torvi::report

/*
 * Fills patterns and brings texts to the forms used for display, comparison and storage, each
 * function working on its arguments alone.
 */
#include "platform/text/Format.h"

namespace torvi::text {

// Markers left without a value stay as they are, and values left without a marker are dropped.
QString substitute(const QString& pattern, const QStringList& values)
{
    QString result;
    result.reserve(pattern.size());
    auto value = values.begin();
    qsizetype copied = 0; // the pattern is in the result up to here
    for (qsizetype at = 0; value != values.end() && (at = pattern.indexOf(u'%', at)) >= 0; ++at) {
        const QStringView marker = QStringView(pattern).sliced(at);
        if (!marker.startsWith(u"%s") && !marker.startsWith(u"%d"))
            continue;
        result += QStringView(pattern).sliced(copied, at - copied);
        result += *value++;
        // Moves past the letter: in "a %s" the marker at 2 gives 4.
        copied = ++at + 1;
    }
    return result += QStringView(pattern).sliced(copied);
}

QString zeroFilled(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

QString comparedForm(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString storedForm(QString text)
{
    return text.replace(u'\'', u'´');
}

} // namespace torvi::text

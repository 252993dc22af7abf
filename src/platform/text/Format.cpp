#include "platform/text/Format.h"

namespace torvi::text {

QString substitute(const QString& pattern, const QStringList& values)
{
    QString result;
    auto value = values.begin();
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QStringView rest = QStringView(pattern).sliced(at);
        if (value != values.end() && (rest.startsWith(u"%s") || rest.startsWith(u"%d"))) {
            result += *value++;
            ++at;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

QString zeroFilled(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

QString storedForm(QString text)
{
    return text.replace(u'\'', u'´');
}

} // namespace torvi::text

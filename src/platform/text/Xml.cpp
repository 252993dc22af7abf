#include "platform/text/Xml.h"

#include <QXmlStreamReader>

namespace torvi::text {
namespace {

bool isTooDeep(QXmlStreamReader&& reader)
{
    constexpr int deepest = 100;
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd() && depth <= deepest) {
        reader.readNext();
        depth += reader.isStartElement() - reader.isEndElement();
    }
    return depth > deepest;
}

template <typename Text>
std::optional<QDomDocument> parse(const Text& xml)
{
    QDomDocument document;
    if (isTooDeep(QXmlStreamReader(xml)) || !document.setContent(xml))
        return std::nullopt;
    return document;
}

} // namespace

std::optional<QDomDocument> parseXml(const QString& xml)
{
    return parse(xml);
}

std::optional<QDomDocument> parseXml(const QByteArray& xml)
{
    return parse(xml);
}

} // namespace torvi::text

/*
 * Parses XML into a DOM document and writes markup as Windows-1252 bytes. Parsing takes two
 * passes: a streaming one that only measures depth, then the one that builds the tree.
 */
#include "platform/text/Xml.h"

#include "platform/text/Windows1252.h"

#include <QXmlStreamReader>

namespace torvi::text {
namespace {

bool isTooDeep(QXmlStreamReader&& reader)
{
    constexpr int deepest = 100;
    // An undeclared prefix would otherwise stop the reader with an error before the whole depth is
    // counted.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd() && depth <= deepest) {
        reader.readNext();
        depth += reader.isStartElement() - reader.isEndElement();
    }
    // Depth 100 passes and 101 does not. Malformed text ends the loop early and is left to
    // `setContent` to refuse.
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

QByteArray toWindows1252Markup(QStringView markup)
{
    QString carried;
    carried.reserve(markup.size());
    // Whole code points, so that a surrogate pair gives one reference: U+1F600 becomes &#128512;.
    for (const char32_t code : markup.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        // A character that comes back changed from the round trip is one that the code page lacks.
        carried += code != u'\r' && fromWindows1252(toWindows1252(character)) == character
                       ? character
                       : "&#" + QString::number(code) + u';';
    }
    return toWindows1252(carried);
}

} // namespace torvi::text

#include "session/print/PrintRequest.h"

#include "platform/Error.h"
#include "platform/text/Windows1252.h"
#include "platform/text/Xml.h"

#include <QXmlStreamWriter>

namespace torvi {
namespace {

QString markupOf(const PrintRequest& request)
{
    const std::pair<const char*, QString> children[] = {
        {"SQLStampa", request.SQLStampa},
        {"NomeReport", request.NomeReport},
        {"TitoloStampa", request.TitoloStampa},
        {"NascondiOpzioniPrint", request.NascondiOpzioniPrint ? "1" : ""},
        {"TabellaTestate", request.TabellaTestate},
        {"TabellaRighe", request.TabellaRighe},
        {request.edit ? "EditaReportDiretto" : "AnteprimaDiretta", "1"}};
    QString markup;
    QXmlStreamWriter xml(&markup);
    xml.writeStartElement("QZVForm");
    for (const auto& [name, value] : children) {
        if (!value.isEmpty())
            xml.writeTextElement(name, value);
    }
    xml.writeEndElement();
    return markup;
}

} // namespace

PrintRequest PrintRequest::read(const QByteArray& xml)
{
    const auto document =
        xml.startsWith("<?xml") ? text::parseXml(xml) : text::parseXml(text::fromWindows1252(xml));
    if (!document)
        throw Error("Richiesta di stampa non valida");
    const auto child = [&](const char* name) {
        return document->documentElement().firstChildElement(name).text();
    };
    return {.SQLStampa = child("SQLStampa"),
            .NomeReport = child("NomeReport"),
            .TitoloStampa = child("TitoloStampa"),
            .NascondiOpzioniPrint = child("NascondiOpzioniPrint") == u"1",
            .TabellaTestate = child("TabellaTestate"),
            .TabellaRighe = child("TabellaRighe"),
            .edit = child("EditaReportDiretto") == u"1"};
}

QByteArray PrintRequest::asElement() const
{
    // A path may hold characters that the code page lacks.
    return text::toWindows1252Markup(markupOf(*this));
}

QByteArray PrintRequest::asDocument() const
{
    // A reader takes a CR for a line end, and the query's texts may hold one.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" +
           markupOf(*this).replace(u'\r', "&#13;").toUtf8() + "\r\n";
}

} // namespace torvi

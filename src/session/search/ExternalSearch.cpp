#include "session/search/ExternalSearch.h"

#include "platform/Error.h"
#include "platform/process/Companion.h"
#include "platform/text/Format.h"
#include "platform/text/Xml.h"
#include "platform/ui/Messages.h"

namespace torvi {
namespace {

constexpr char libraryName[] = "Mirtul.dll";
constexpr char entryPointName[] = "ShowQZVRicercheFormY";

} // namespace

QString ComponiXMLRicerca(const TQZVRicerca& Ricerca)
{
    QString markup;
    QXmlStreamWriter xml(&markup);
    Ricerca.ScriviFiglio(xml);
    return markup;
}

TQZVRicerca readSearchRequest(const QString& xml)
{
    const auto document = text::parseXml(xml);
    if (!document)
        throw Error("Richiesta di ricerca non valida");
    TQZVRicerca search;
    search.LeggiXML(document->documentElement());
    return search;
}

std::optional<QString> AvviaRicercaEsterna(const TQZVRicerca& Ricerca, int NumeroUtente)
{
    return ChiamaRicercaEsterna(ComponiXMLRicerca(Ricerca), NumeroUtente);
}

std::optional<QString> ChiamaRicercaEsterna(const QString& Xml, int NumeroUtente)
{
    const process::Companion library(libraryName);
    if (!library.isLoaded()) {
        ui::warn(text::format("Attenzione: file \"%s\" mancante", libraryName));
        return std::nullopt;
    }
    auto* search = library.function<SearchEntryPoint>(entryPointName);
    if (!search) {
        ui::warn(text::format("Attenzione: funzione \"%s\" non trovata nel file \"%s\"", entryPointName,
                              libraryName));
        return std::nullopt;
    }
    QString result;
    search(NumeroUtente, 0, text::toWindows1252Markup(Xml), &result);
    return result;
}

} // namespace torvi

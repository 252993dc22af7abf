#pragma once

#include "session/search/QZVFinestre.h"

/// The search dialog of the companion library Mirtul.
namespace torvi {

/// `ShowQZVRicercheFormY`. The request is Windows-1252. The result gets the returned fields of the chosen
/// row, joined by ';', and stays empty when none is chosen.
using SearchEntryPoint = void(std::int32_t userNumber, std::int32_t reserved, const char* request,
                              QString* result);

/// The root element alone: no declaration, no added white space.
QString ComponiXMLRicerca(const TQZVRicerca& Ricerca);
/// Throws when the text is not XML.
TQZVRicerca readSearchRequest(const QString& xml);

/// The chosen row's values, or an empty text. Nothing, after a warning, when the library or its function is
/// missing.
std::optional<QString> AvviaRicercaEsterna(const TQZVRicerca& Ricerca, int NumeroUtente);
std::optional<QString> ChiamaRicercaEsterna(const QString& Xml, int NumeroUtente);

} // namespace torvi

#pragma once

#include <QString>

#include <array>

/// Countries, currencies and XML entities, for whoever writes or reads an invoice file.
namespace torvi {

/// Greece is there twice: as GR, and as the EL of its VAT numbers.
extern const std::array<const char*, 28> PaesiUE;
/// Case counts.
bool PaeseUE(const QString& Codice);

/// ISO 3166-1 with EL, UK and XK, in the order of the Italian names.
extern const std::array<const char*, 252> PaesiFTE;
/// ISO 4217, in alphabetical order.
extern const std::array<const char*, 179> ValuteFTE;

struct TFTE_EntitaXML {
    const char* Nome;
    quint8 Codice; ///< In Windows-1252; the nearest character where that lacks the entity's own.
};
extern const std::array<TFTE_EntitaXML, 112> EntitaXMLNome;
extern const std::array<TFTE_EntitaXML, 108> EntitaXMLNumero;

} // namespace torvi

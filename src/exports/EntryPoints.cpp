// The library's whole interface. Each function takes the host's user number (UTENTI.CODICE) and the key of
// the host's row for the window (TORVILOGFUNZ.IDFINESTRA), shows a modeless window and returns 0, whatever
// happened.

#include "automation/acquisition/AcqFileArtOrd.h"
#include "automation/consolidation/ConsolidaNomiFileQJ.h"
#include "automation/conversion/ConversioneDxf.h"
#include "automation/costs/CostiCommesse.h"
#include "automation/mapping/MappaFileDxf.h"
#include "automation/settings/IniTorviRobo.h"
#include "automation/stickers/Stick.h"
#include "workorders/import/ImportBolleLavoroB.h"
#include "workorders/station/LavorazioniQJ.h"

#include <cstdint>

using namespace torvi;

extern "C" {

// Exported with C linkage, so the host finds it by its plain name and nothing checks the
// parameters across the boundary. Their number, order and 32-bit width are therefore a contract:
// as both have the same type, swapping them would still compile. The same holds for the functions
// below.
std::int32_t ShowIniTorviRoboFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowIniTorviRoboForm(userNumber, windowKey);
    return 0;
}

std::int32_t ShowAcqFileArtOrdFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowAcqFileArtOrdForm(userNumber, windowKey);
    return 0;
}

std::int32_t ShowConversioneDxfFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowConversioneDxfForm(userNumber, windowKey);
    return 0;
}

// The closing X sets the exported name apart from the function that it calls, here as in the rest
// of the interface.
std::int32_t ShowImportBolleLavoroBFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowImportBolleLavoroBForm(userNumber, windowKey);
    return 0;
}

std::int32_t ShowLavorazioniQJFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowLavorazioniQJForm(userNumber, windowKey);
    return 0;
}

std::int32_t ShowMappaFileDxfFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowMappaFileDxfForm(userNumber, windowKey);
    return 0;
}

std::int32_t ShowStickFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowStickForm(userNumber, windowKey);
    return 0;
}

std::int32_t ShowConsolidaNomiFileQJFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowConsolidaNomiFileQJForm(userNumber, windowKey);
    return 0;
}

// The one export whose name lacks the leading "Show", although the function it calls has it.
// Renaming it to match the others would break a host that looks it up by this name.
std::int32_t CostiCommesseFormX(std::int32_t userNumber, std::int32_t windowKey)
{
    ShowCostiCommesseForm(userNumber, windowKey);
    return 0;
}

} // extern "C"

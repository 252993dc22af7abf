#include "workorders/StockCompanion.h"

#include "platform/process/Companion.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"

namespace torvi {
namespace {

constexpr char libraryName[] = "TorviElab.dll";
using EntryPoint = void(std::int32_t userNumber, std::int32_t documentId, std::int32_t flag);

bool moveStock(SessionCell session, int noteId, const char* functionName, const char* accessError)
{
    const process::Companion library(libraryName);
    if (!library.isLoaded()) {
        ui::showError("Non trovato il file TorviElab.dll");
        return false;
    }
    auto* function = library.function<EntryPoint>(functionName);
    if (!function) {
        ui::showError(text::format("Non trovata funzione %s nel file TorviElab.dll", functionName));
        return false;
    }
    try {
        function(session->GetNumUser(), noteId, 0);
        return true;
    } catch (const std::exception& error) {
        ui::showError(text::format("%s\r\r%s", accessError, messageOf(error)));
    } catch (...) {
        ui::showError(accessError);
    }
    return false;
}

} // namespace

bool CaricaMag(SessionCell session, int incomingNoteId)
{
    return moveStock(session, incomingNoteId, "AnteCaricaArticoliDDTF",
                     "Errore nell'accesso alla DLL esterna per il carico di magazzino");
}

void ScaricoMag(SessionCell session, int noteId)
{
    moveStock(session, noteId, "AnteScaricaArticoliDDTC",
              "Errore nell'accesso alla DLL esterna per lo scarico di magazzino");
}

void ImpegnaOrdine(SessionCell session, int orderId)
{
    constexpr char functionName[] = "AnteImpegnoArticoliOrdC";
    const process::Companion library(libraryName);
    if (!library.isLoaded())
        throw Error(text::format("Non trovato il file \"%s\"", libraryName));
    auto* function = library.function<EntryPoint>(functionName);
    if (!function)
        throw Error(text::format("Non trovata funzione \"%s\" nel file \"%s\"", functionName, libraryName));
    function(session->GetNumUser(), orderId, 1);
}

} // namespace torvi

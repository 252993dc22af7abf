#include "session/TabX.h"

#include "platform/dataset/QueryDataset.h"
#include "platform/process/Companion.h"
#include "platform/ui/Messages.h"
#include "session/print/PrintRequest.h"

namespace torvi {

void TTabXForm::AvviaFunzXDll(const QString& library, const char* entryPoint, std::int32_t argument)
{
    const process::Companion companion(library);
    if (auto* function = companion.function<void(std::int32_t)>(entryPoint))
        function(argument);
}

void TTabXForm::LanciaStampaConDll(const QString& title, const QString& reportName, db::Dataset& rows)
{
    try {
        const process::Companion library(printLibrary);
        SetV("TitoloStampa", title);
        SetV("NomeReport", reportName);
        const bool isQuery = qobject_cast<db::QueryDataset*>(&rows);
        SessionCell session = *this;
        if (auto* show =
                library.function<DatasetPrintEntryPoint>(isQuery ? "ShowKoVu11FormD" : "ShowKoVu11MemFormD"))
            show(&rows, &session);
    } catch (const std::exception&) {
        ui::showError("Errore nell'accesso alla DLL KoVu delle stampe");
    }
}

} // namespace torvi

/*
 * Shows an invoice through the ViewFile service, in one exchange whose reply must be a success.
 */
#include "documents/einvoice/transmission/BlueNextViewer.h"

namespace torvi {

TFTE_AnteprimaFileBlueNext::TFTE_AnteprimaFileBlueNext(TTabXForm& session)
    : BlueNextAccess(session), CartellaJson(session.CaricaParametro("Directory tabelle temporanee"))
{
}

void TFTE_AnteprimaFileBlueNext::MostraFile(const QString& Percorso) const
{
    // The names are fixed, unlike the sender's, so previews that share `CartellaJson` also share
    // these two files.
    const Call call{fte::Service::ViewFile, "ViewFile", files::join(CartellaJson, "ViewFileIn.json"),
                    files::join(CartellaJson, "ViewFileOut.json")};
    prepare(call, {{"FullFileName", files::resolve(Percorso)}, {"Style", 0}});
    requireSuccess(exchange(call));
}

} // namespace torvi

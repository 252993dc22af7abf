/*
 * Returns the user's own coefficient if one is set, with 0 for text that is no integer, or else
 * judges by the screen.
 */
#include "warehouse/Handheld.h"

#include "platform/text/Italian.h"

namespace torvi::warehouse {

int handheldCoefficient(TTabXForm& session, QSize screen)
{
    if (const QString chosen = session.CaricaParametro("CoefficienteTerminalino"); !chosen.isEmpty())
        return text::parseInteger(chosen).value_or(0);
    // One short side is enough: 240 by 400 gives 0, 480 by 640 gives 250.
    return screen.width() <= 240 || screen.height() <= 320 ? 0 : 250;
}

} // namespace torvi::warehouse

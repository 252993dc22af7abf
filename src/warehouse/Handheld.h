#pragma once

#include "session/TabX.h"

#include <QSize>

namespace torvi::warehouse {

/// How much the windows of the handheld terminal are enlarged: the user's "CoefficienteTerminalino", or else
/// nothing on a handheld's own screen and 250 on a larger one.
int handheldCoefficient(TTabXForm& session, QSize screen);

} // namespace torvi::warehouse

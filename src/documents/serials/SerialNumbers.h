#pragma once

#include "session/TabX.h"

namespace torvi::documents {

/// Draws the company's next serial number: its counter, zero-filled to "CifreSeriali", after the prefix that
/// "TipoPrefissoSeriale" chooses (1 the company's "Prefisso_Seriale", 2 the caller's). Nothing is stored.
QString newSerial(SessionCell session, const QString& callersPrefix);

/// Draws a serial for goods that carry none, in the layout of "TipoBarcode". Outside the bag layout it is
/// made of the article's classifications, and is empty when the article does not exist. The first call ever
/// creates the counter, and so commits the session's transaction.
QString newVirtualSerial(SessionCell session, const QString& article, const QString& extension,
                         const QString& line);

} // namespace torvi::documents

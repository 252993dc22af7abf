#pragma once

#include "session/TabX.h"

/// The order file of the Atom cutting software.
namespace torvi {

/// Three digits are a size in tenths: 385 is 38.5, and 380 is 38. Anything else stays as it is.
QString cuttingSize(const QString& extension);

/// Writes the order's rows that have an article and a quantity. The rows of the first article carry the
/// folder's name, if there is one, in place of its code. The file appears whole or not at all.
void ScriviOrdine(SessionCell session, int IdOrdine, const QString& NomeFile, const QString& NomeCartella);

/// A path in the folder, named after this instant, that no earlier order file has had.
QString newOrderFile(const QString& folder);

} // namespace torvi

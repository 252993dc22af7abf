#pragma once

#include "warehouse/DMMagF.h"

namespace torvi::documents {

/// The later steps of a serial's value. The launch that produced it takes the values agreed in the note of
/// its order line (NoteTags.h): each step by its code, each material by its serial and, when the products are
/// several, each of them by its article. A single product is worth its steps and materials over its quantity,
/// and is revalued when one of them is.
///
/// True when a value differed. Each material and product is committed with its movement, and its article
/// recalculated, before the next, so a failure keeps those before it. Every failure throws; nothing is shown.
bool revalueProduction(SessionCell session, TDataModuleMagF& warehouse, const QString& productSerial);

} // namespace torvi::documents

#pragma once

#include "documents/einvoice/model/FTElettroniche.h"
#include "session/TabX.h"

namespace torvi::fte {

/// Makes a purchase invoice of the line FTE_LineaImport from a received document, with its rows, totals and
/// instalments, and returns its ID.
///
/// It is all or nothing, on the session's company transaction: the caller's pending work is committed or
/// rolled back with it. The result is empty without a line or a supplier, and when the totals or the
/// instalments have failed, which the operator is told; any other failure throws. An invoice that has
/// instalments already is imported without new ones, with a notice.
std::optional<int> ImportFTE(TTabXForm& session, const TFTE_Documento& document, const QString& supplier,
                             const QString& documentType);

} // namespace torvi::fte

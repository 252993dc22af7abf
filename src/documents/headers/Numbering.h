#pragma once

#include "documents/DocumentKind.h"
#include "session/TabX.h"

/// Document numbers: a zero-filled progressive and the line's extension, 12 characters at most.
///
/// They follow the rules of the line's row in LINEE, and are computed from committed documents only. A number
/// computed here is reserved by nothing: the inserts of Headers.h claim the line first, and hold it until the
/// number is committed.
namespace torvi::documents {

/// Continues from the line's documents of that year or, if the line says so, of its latest date. A line
/// without an extension carries the latest number's own ending on: 0012/A is followed by 0013/A.
///
/// A latest number that does not begin with digits throws, except among the documents that suppliers number,
/// which then get a free number that begins with "1".
QString nextNumber(SessionCell session, DocumentKind kind, const QString& line, QDate date);

/// From one counter for all lines.
QString nextPickingListNumber(SessionCell session, const QString& line, QDate date);

} // namespace torvi::documents

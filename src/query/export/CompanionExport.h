#pragma once

#include "query/engine/AnswerSet.h"
#include "query/export/ExportRequest.h"

/// The spreadsheets that the companion libraries write. A failure has been explained to the operator.
namespace torvi::query {

/// Pelmorax runs the answer's statement on a connection of its own.
bool exportStatementToSheet(AnswerSet& answer, const ExportRequest& request);

enum class Conversion { Done, Failed, Unavailable };

/// Quillastrone converts an exported text file, whose separator is ';'. Without `numericFields` every cell is
/// a text; with them, numbers and dates are typed. A UTF-8 copy is left beside the text file.
Conversion convertTextToSheet(const QString& textFile, const QString& sheet, const db::Fields* numericFields);

} // namespace torvi::query

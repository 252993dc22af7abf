/*
 * Finds the tables of a document by its line type: "FT" gives FATTURE and RIGHE, and an unlisted
 * type throws.
 */
#include "documents/DocumentKind.h"

#include "platform/Error.h"
#include "platform/text/Format.h"

namespace torvi::documents {

const DocumentTables& tablesOfLineType(const QString& lineType)
{
    for (const DocumentTables& tables : documentTables) {
        if (lineType == QLatin1String(tables.lineType))
            return tables;
    }
    throw Error(text::format("Tipo di linea \"%s\" non gestito", lineType));
}

} // namespace torvi::documents

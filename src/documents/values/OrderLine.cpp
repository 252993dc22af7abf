/*
 * Reads and rewrites the document row behind a production. The type of line selects the tables, so
 * table and column names are formatted into the SQL, while the values travel as parameters.
 */
#include "documents/values/OrderLine.h"

#include "documents/DocumentKind.h"
#include "documents/values/Valuation.h"
#include "platform/text/Format.h"

namespace torvi::documents {

std::optional<OrderLine::Content> OrderLine::read(db::Transaction& transaction) const
{
    const DocumentTables& tables = tablesOfLineType(lineType);
    // The quantity column is named differently from one kind of document to another; the alias
    // lets the code below read it as QUANTITA for each.
    const auto found = transaction.first(
        text::format(
            "select CODICEARTICOLO, SERIALE, NOTE, %s as QUANTITA from %s where %s = :document and NRIGA = :row",
            tables.quantity, tables.rows, tables.rowsKey),
        {{"document", document}, {"row", row}});
    if (!found)
        return std::nullopt;
    return Content{{.code = found->text("CODICEARTICOLO"),
                    .serial = found->text("SERIALE"),
                    .quantity = found->number("QUANTITA")},
                   found->text("NOTE")};
}

// Committing is left to the caller, so that the note can be saved together with the launch value
// it must agree with.
void OrderLine::writeNote(db::Transaction& transaction, const QString& note, const QString& failure) const
{
    const DocumentTables& tables = tablesOfLineType(lineType);
    updateOrThrow(transaction,
                  text::format("update %s set NOTE = :note where %s = :document and NRIGA = :row",
                               tables.rows, tables.rowsKey),
                  {{"note", note}, {"document", document}, {"row", row}}, failure);
}

} // namespace torvi::documents

/*
 * Copies the identifying data of a document's header into LOGCANCDOC, together with a cancellation
 * reason taken from the log of its deleted rows. The header is read first, so the call has to come
 * before the deletion. Reads and insert share the session's transaction, which is neither
 * committed nor rolled back here.
 */
#include "documents/maintenance/DeletionLog.h"

#include "platform/text/Format.h"

namespace torvi::documents {
namespace {

// A kind that is not in this table has no log of deleted rows to search, so its reason is stored
// as null.
constexpr std::pair<DocumentKind, const char*> rowLogs[] = {
    {DocumentKind::DeliveryNote, "LOGELIMINAZRIGDDT"},
    {DocumentKind::IncomingNote, "LOGELIMINAZRIGDDTCAR"},
    {DocumentKind::CustomerOrder, "LOGELIMINAZRIGORDCLI"},
    {DocumentKind::SupplierOrder, "LOGELIMINAZRIGORDFOR"}};

QString cancellationReason(db::Transaction& transaction, DocumentKind kind, int id)
{
    for (const auto& [loggedKind, table] : rowLogs) {
        if (loggedKind == kind) {
            // Several rows of one document may have been logged; the highest IDELIMINAZIONE comes
            // first and decides the reason.
            const QString select = text::format(
                "select first 1 CAUANN from %s where IDDOCUMENTO = :id order by IDELIMINAZIONE desc", table);
            return transaction.scalar(select, {{"id", id}}).text();
        }
    }
    return {};
}

} // namespace

bool logDeletion(SessionCell session, DocumentKind kind, int id)
{
    db::Transaction& transaction = session->IBTransaction1;
    const char* table = tablesOf(kind).header;
    const auto document =
        transaction.first(text::format("select * from %s where ID = :id", table), {{"id", id}});
    if (!document)
        return false;

    db::Params values = {{"user", session->GetNumUser()},
                         {"table", table},
                         {"id", id},
                         {"reason", db::nullIfEmpty(cancellationReason(transaction, kind, id))}};
    for (const char* column : {"LINEA", "TIPODOCUMENTO", "NDOCUMENTO", "DATADOCUMENTO", "CODICECLIENTE",
                               "CODICEFORNITORE", "OPERATORE"}) {
        // The columns are tried by name because a header may lack some of them: an absent column
        // and an empty one both become null. The names also serve as the parameters of the insert,
        // so the two lists have to agree.
        const bool hasValue = document->hasField(column) && !document->text(column).isEmpty();
        values.push_back({column, hasValue ? document->value(column) : db::null});
    }
    try {
        transaction.execute(
            R"(insert into LOGCANCDOC (ID, DATAORA, OPERATORE, TABELLA, IDRECORDELIMINATO, LINEA, TIPODOC, NUMDOC,
                                       DATADOC, CODICECLIENTE, CODICEFORNITORE, OPERATORECREAZIONE, CAUANN)
               values (gen_id(IDLOGCANCDOC, 1), current_timestamp, :user, :table, :id, :LINEA, :TIPODOCUMENTO,
                       :NDOCUMENTO, :DATADOCUMENTO, :CODICECLIENTE, :CODICEFORNITORE, :OPERATORE, :reason))",
            values);
        return true;
    } catch (const db::DatabaseError&) {
        return false;
    }
}

} // namespace torvi::documents

/*
 * Builds a new delivery note from an existing one in two stages. The document type and the source
 * header are read first, so a missing one throws before anything is written. Then `addHeader`
 * creates the header, and an update and an insert on the session's transaction give it party,
 * total, origin and rows. If the second stage fails, its work is rolled back and the new header is
 * deleted.
 */
#include "documents/maintenance/LinkedNote.h"

#include "documents/headers/Headers.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"

namespace torvi::documents {
namespace {

// The same list names the columns to fill and the columns to read, which keeps the two in step.
// The rows may go from one kind of note to the other, so each column must exist in the row tables
// of both kinds.
constexpr char copiedColumns[] =
    "NRIGA, CODICEARTICOLO, ESTENSIONECODICE, CODICEARTICOLOCLIFOR, DESCRIZIONE, NUMERATA, UDM, QUANTITAINCIFRE, "
    "PREZZOUNITARIO, SCONTO, SCONTO2, SCONTO3, IMPORTO, CODIVA, PERCPROVVIGIONE, PREZZOFORZATO, AGENTE, CONTO, "
    "PREZZOLISTINO, PREZZOACQUISTO, SCONTOAPPLICATO, NOTE, SERIALE, UBICAZIONE, DATASCADENZA";

const DocumentTables& noteTables(bool incoming)
{
    return tablesOf(incoming ? DocumentKind::IncomingNote : DocumentKind::DeliveryNote);
}

// The inner join drops a type whose line is not in LINEE, hence the one message for an unknown
// type and for a type without a line.
db::Row readType(db::Transaction& transaction, const QString& documentType)
{
    const auto type = transaction.first("select L.TIPO, T.LINEA, T.COLLEGATOACLIOFOR from TIPIDOC T "
                                        "join LINEE L on L.NOME = T.LINEA where T.TIPODOCUMENTO = :type",
                                        {{"type", documentType}});
    if (!type)
        throw Error(text::format("Tipo documento \"%s\" non trovato o senza linea", documentType));
    return *type;
}

db::Row readSource(db::Transaction& transaction, const SourceNote& source)
{
    const auto header =
        transaction.first(text::format("select DATADOCUMENTO, LINEA, TOTALEIMPONIBILE from %s where ID = :id",
                                       noteTables(source.isIncoming).header),
                          {{"id", source.id}});
    if (!header)
        throw Error(text::format("DDT ID %d non trovato in archivio", source.id));
    return *header;
}

} // namespace

std::optional<int> createLinkedNote(SessionCell session, const QString& documentType, const QString& party,
                                    const SourceNote& source)
{
    db::Transaction& transaction = session->IBTransaction1;
    const db::Row type = readType(transaction, documentType);
    const db::Row header = readSource(transaction, source);
    // The type alone decides the target table, while `isIncoming` decides the source table. An
    // outgoing note can therefore be copied into an incoming one, and the reverse.
    const DocumentTables& target = noteTables(type.text("TIPO") == u"DCAR");
    const auto id =
        addHeader(session, target.kind, {type.text("LINEA"), header.date("DATADOCUMENTO"), documentType});
    if (!id)
        return std::nullopt;

    // One set of parameters serves the update, the copy of the rows and the final delete; each
    // statement uses those that it names.
    const db::Params values = {{"id", id},
                               {"party", party},
                               {"total", header.value("TOTALEIMPONIBILE")},
                               {"sourceId", source.id},
                               {"sourceLine", header.value("LINEA")}};
    try {
        transaction.execute(
            text::format("update %s set %s = :party, TOTALEIMPONIBILE = :total, "
                         "ID_DOC_CREANTE = :sourceId, LINEA_DOC_CREANTE = :sourceLine where ID = :id",
                         target.header,
                         type.integer("COLLEGATOACLIOFOR") == 1 ? "CODICEFORNITORE" : "CODICECLIENTE"),
            values);
        // Each copied row takes the new ID as its CODICEDOCUMENTO, and the other columns, NRIGA
        // included, come unchanged from the source row.
        transaction.execute(
            text::format(
                "insert into %s (CODICEDOCUMENTO, %s) select :id, %s from %s where CODICEDOCUMENTO = :sourceId",
                target.rows, copiedColumns, copiedColumns, noteTables(source.isIncoming).rows),
            values);
        transaction.commitRetaining();
        return id;
    } catch (const db::DatabaseError&) {
        // The rollback discards a header update whose rows could not be copied, before the header
        // itself is removed below.
        transaction.rollbackRetaining();
        ui::showError("Errore interno durante la creazione del documento collegato");
    }
    // The header is committed already, and the caller will never know its ID.
    transaction.execute(text::format("delete from %s where ID = :id", target.header), values);
    transaction.commitRetaining();
    return std::nullopt;
}

} // namespace torvi::documents

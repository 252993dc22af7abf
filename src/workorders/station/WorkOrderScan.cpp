/*
 * Checks delivery notes and takes a scanned order from lookup to fulfilment. ElaboraCodice
 * verifies the selected note, finds the order, commits it with ImpegnaOrdine and then puts it into
 * the note through TEvasione. The note is read again at the start of every fulfilment attempt,
 * because another station may have changed it since. Failures travel as exceptions, whose messages
 * end up in a warning, in the returned status or in both.
 */
#include "workorders/station/WorkOrderScan.h"

#include "platform/firebird/Retry.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "session/search/ExternalSearch.h"
#include "workorders/StockCompanion.h"
#include "workorders/station/Evasione.h"

namespace torvi {
namespace {

// The record must carry these three columns. The first failed check decides the message: a note
// that is invoiced and has no customer is reported as lacking the customer.
void ControllaDDT(const db::Record& note)
{
    if (note.text("CODICECLIENTE").isEmpty())
        throw Error("DDT senza cliente assegnato");
    if (note.integer("SCARICATO") != 0)
        throw Error("DDT già scaricato");
    if (note.integer("FATTURATO") != 0)
        throw Error("DDT già fatturato");
}

// Matches TIPORICHIESTA against the barcode exactly as scanned. It just reads; the caller commits
// the order.
int CercaOrdine(SessionCell session, const QString& barcode)
{
    db::Transaction transaction(session->IBDatabase1);
    const auto order = transaction.first("select ID, SCARICATO from ORDC where TIPORICHIESTA = :barcode",
                                         {{"barcode", barcode}});
    if (!order)
        throw Error("Documento non trovato");
    if (order->integer("SCARICATO") > 0)
        throw Error("Documento già impegnato");
    return order->integer("ID");
}

// Runs after the order is committed, so a failure is shown to the operator and does not undo that
// commitment.
void fulfil(SessionCell session, int orderId, int noteId)
{
    try {
        // Stations meet for an instant on a shared note or article, and a committed order cannot be scanned
        // again.
        db::retryOnCollision([&] {
            VerificaDDTSelezionato(session, noteId); // whoever held the note may have closed it
            // Each attempt builds a new TEvasione, since its transaction and the rows it has
            // loaded belong to the attempt that collided.
            TEvasione fulfilment(session);
            fulfilment.Prepara(orderId, noteId);
            fulfilment.Esegui();
        });
    } catch (const Error& error) {
        ui::warn("Impossibile effettuare l'evasione dell'ordine con il DDT selezionato\r" + messageOf(error));
    }
}

} // namespace

std::optional<int> searchOpenNote(SessionCell session)
{
    TQZVRicerca search;
    search.NomeTabella = "DDT";
    search.CodiceProgetto = 525;
    search.SituazioneQZVGrid = 27;
    search.SituazioneForm = 26;
    search.CampiRic.AggiungiCampoRic("ID");
    search.CampiRic.AggiungiCampoRic("LINEA", "Linea");
    search.CampiRic.AggiungiCampoRic("DATADOCUMENTO", "Data doc.");
    search.CampiRic.AggiungiCampoRic("NDOCUMENTO", "Num. doc.");
    // COALESCE counts a null flag as 0, so notes whose flags were never set are listed too.
    search.GetFiltroRaw().QueryRaw = "(COALESCE(FATTURATO,0)=0)AND(COALESCE(SCARICATO,0)=0)";
    search.CampiRitorno = {"ID"};
    return text::parseInteger(AvviaRicercaEsterna(search, session->GetNumUser()).value_or(QString()));
}

OpenNote VerificaDDTSelezionato(SessionCell session, int noteId)
{
    db::Transaction transaction(session->IBDatabase1);
    // The left join keeps a note whose customer code is empty or unknown. With an inner join it
    // would be reported as not found, and ControllaDDT could not name the missing customer.
    const auto note = transaction.first(
        R"(select D.LINEA, D.NDOCUMENTO, D.DATADOCUMENTO, D.CODICECLIENTE, D.SCARICATO, D.FATTURATO, C.RAGSOC
           from DDT D left join CLIENTI C on C.CODICE = D.CODICECLIENTE where D.ID = :id)",
        {{"id", noteId}});
    if (!note)
        throw Error(text::format("DDT ID %d non trovato in archivio", noteId));
    ControllaDDT(*note);
    return {.id = noteId,
            .line = note->text("LINEA"),
            .number = note->text("NDOCUMENTO"),
            .customerName = note->text("RAGSOC"),
            .date = note->date("DATADOCUMENTO")};
}

QString ElaboraCodice(SessionCell session, const QString& barcode, std::optional<int> noteId)
{
    // This comes before the order is touched: a note closed in the meantime stops the scan while
    // the order can still be scanned again.
    try {
        if (noteId)
            VerificaDDTSelezionato(session, *noteId);
    } catch (const Error& error) {
        ui::warn(messageOf(error));
        return messageOf(error);
    }

    int orderId = 0;
    try {
        orderId = CercaOrdine(session, barcode);
        ImpegnaOrdine(session, orderId);
    } catch (const std::exception& error) {
        // Covers a missing or already committed order as well as a failed commitment. The reason
        // goes to the log without a box, and the note is left alone.
        return messageOf(error);
    }
    if (noteId)
        fulfil(session, orderId, *noteId);
    return "Elab. OK";
}

} // namespace torvi

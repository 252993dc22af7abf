/*
 * Loads a work order in a transaction of its own: first the order, then its first line that has an
 * article, then the note that completes the article reference. When the order or the article is
 * missing, the result says so in Messaggio and no exception is thrown.
 */
#include "automation/lookup/Bolla.h"

#include "platform/firebird/Transaction.h"
#include "platform/text/Format.h"

namespace torvi {

TBolla TBolla::Carica(db::Connection& database, const QString& Codice)
{
    db::Transaction transaction(database, db::mask::serverDefault);
    // The constant second column ranks the matches: if one order has the code in SERDOC and
    // another has it in TIPORICHIESTA, the latter has rank 1 and comes first.
    const auto order = transaction.first("select ID, 1, NDOCUMENTO from ORDC where TIPORICHIESTA = :code "
                                         "union select ID, 2, NDOCUMENTO from ORDC where SERDOC = :code "
                                         "order by 2",
                                         {{"code", Codice}});
    if (!order)
        return {.barcode = Codice, .Messaggio = text::format("Bolla \"%s\" non trovata", Codice)};

    TBolla bolla{.id = order->integer("ID"), .barcode = Codice, .number = order->text("NDOCUMENTO")};
    const db::Params key = {{"id", bolla.id}};
    const auto row =
        transaction.first("select first 1 CODICEARTICOLO, DESCRIZIONE from RIGHEORDC "
                          "where CODICEDOCUMENTO = :id and CODICEARTICOLO is not null order by NRIGA",
                          key);
    if (!row) {
        bolla.Messaggio = "Nessun articolo trovato nella bolla";
        return bolla;
    }
    const QString note = transaction.scalar("select NOTE from ORDC where ID = :id", key).text();
    bolla.reference = articleReference(row->text("CODICEARTICOLO"), note, TagReading::WorkOrder);
    bolla.description = row->text("DESCRIZIONE");
    return bolla;
}

} // namespace torvi

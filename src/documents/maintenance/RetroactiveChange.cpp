/*
 * Rewrites price and quantity of one row of an incoming note after checking that it still holds
 * the expected article. The row and its stock movement are updated in one transaction. Only after
 * the commit is the article recalculated, through the warehouse module, up to today. Errors travel
 * as exceptions from the helpers to the caller.
 */
#include "documents/maintenance/RetroactiveChange.h"

#include "documents/rows/Rows.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Numbers.h"

namespace torvi::documents {
namespace {

// Trimming removes the blank left over when there is no extension: "AB" with none gives "AB", not
// "AB ".
QString articleName(const QString& code, const QString& extension)
{
    return QString(code + u' ' + extension).trimmed();
}

// The row number alone does not prove that the row is the one the caller means, so code and
// extension are compared as well. A mismatch in either throws before anything is written.
db::Row readRow(db::Transaction& transaction, const RetroactiveChange& change)
{
    const auto row = transaction.first(
        "select CODICEARTICOLO, ESTENSIONECODICE, RIFMOVMAG, PREZZOUNITARIO, QUANTITAINCIFRE, NOTE "
        "from RIGHEDDTCAR where CODICEDOCUMENTO = :id and NRIGA = :row",
        {{"id", change.noteId}, {"row", change.row}});
    if (!row)
        throw Error(text::format("Riga n° %d del DDT di carico %d non trovata", change.row, change.noteId));
    const QString code = row->text("CODICEARTICOLO"), extension = row->text("ESTENSIONECODICE");
    if (code != change.code || extension != change.extension)
        throw Error(text::format(
            "La riga n° %d del DDT di carico %d fa riferimento all'articolo \"%s\" anziché \"%s\"",
            change.row, change.noteId, articleName(code, extension),
            articleName(change.code, change.extension)));
    return *row;
}

// Needs the row as it was read before the update, since price and quantity in the tag are the old
// ones. An existing note is kept, and the tag starts on a new line after it. The fields are in a
// fixed order: user, date, price, quantity.
QString taggedNote(const db::Record& row, RetroactiveChange::Kind kind, int user)
{
    using enum RetroactiveChange::Kind;
    QString note = row.text("NOTE");
    if (!note.isEmpty())
        note += u'\r';
    if (kind == Light || kind == Critical) {
        note += text::format(
            "<%s %d;%s;%s;%s>", kind == Light ? "CAMBIO_PREZZO_LIGHT" : "CAMBIO_PREZZO_CRITICO", user,
            text::date(QDate::currentDate()), row.text("PREZZOUNITARIO"), row.text("QUANTITAINCIFRE"));
    }
    return note;
}

// Covers the period from the current opening to today. With no current warehouse set, 0 is passed.
// A failure comes back as an outcome, not as an exception, and is turned into one here.
void recalculate(TDataModuleMagF& warehouse, const RetroactiveChange& change)
{
    const auto outcome = warehouse.RicalcoloProgMag({.warehouse = warehouse.MagazzinoCorrente.value_or(0),
                                                     .opening = warehouse.IDAperturaCorrente,
                                                     .end = QDate::currentDate()},
                                                    {change.code, change.extension});
    if (!outcome)
        throw Error(outcome.error);
}

} // namespace

void changeIncomingRow(SessionCell session, TDataModuleMagF& warehouse, const RetroactiveChange& change)
{
    db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
    const db::Row row = readRow(transaction, change);
    // No discount is passed, in keeping with the update below that sets the row's three discounts
    // to 0. The result is rounded once more, to the decimals used for totals, before it is stored.
    const double amount = rowAmount({.price = change.price, .quantity = change.quantity}, warehouse.Decimali);
    const db::Params values = {{"id", change.noteId},
                               {"row", change.row},
                               {"movement", row.value("RIFMOVMAG")},
                               {"price", change.price},
                               {"quantity", change.quantity},
                               {"amount", Arrotonda(warehouse.DecimaliImportiTot, amount)},
                               {"note", taggedNote(row, change.kind, session->GetNumUser())}};
    // Turns a database error into a message that names the row and the note, so each failure text
    // must take those two numbers in that order. The exception leaves before the commit, so
    // neither update is kept without the other.
    const auto update = [&](const char* statement, const char* failure) {
        try {
            return transaction.execute(statement, values);
        } catch (const db::DatabaseError&) {
            throw Error(text::format(failure, change.row, change.noteId));
        }
    };

    update(R"(update RIGHEDDTCAR set PREZZOUNITARIO = :price, QUANTITAINCIFRE = :quantity, IMPORTO = :amount,
                                     NOTE = :note, SCONTO = 0, SCONTO2 = 0, SCONTO3 = 0
              where CODICEDOCUMENTO = :id and NRIGA = :row)",
           "Errore interno durante l'aggiornamento della riga n° %d del DDT di carico %d");
    // A row without a stock movement has a null RIFMOVMAG, which equals no ID: the update then
    // changes nothing and returns 0.
    const int movements = update(
        "update MOVMAG set QUANTITA = :quantity, PREZZO = :price where ID = :movement",
        "Errore interno durante l'aggiornamento del movimento di magazzino collegato alla riga n° %d del DDT di carico %d");
    // The commit has to precede the recalculation, because work done outside this transaction
    // cannot see its changes until then.
    transaction.commit();

    db::beginFreshView();
    // When no movement was changed, the stock figures have no reason to move and the recalculation
    // is skipped.
    if (movements > 0)
        recalculate(warehouse, change);
}

} // namespace torvi::documents

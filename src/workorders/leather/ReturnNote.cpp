#include "workorders/leather/ReturnNote.h"

#include "documents/headers/NumberClaim.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "session/locks/Lease.h"
#include "workorders/StockCompanion.h"
#include "workorders/leather/Hides.h"
#include "workorders/leather/LeatherNote.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

namespace torvi::leather {
namespace {

constexpr int referenceLength = 50;

/// The serials of the hides that came for the work order :barcode, as HIDES.SERIALE.
constexpr char hidesOfWorkOrder[] = R"(
    (select distinct R.SERIALE from ORDC O
     left join DDTCAR D on D.NDOCUMENTO = O.NUMEROORDINECLI and D.DATADOCUMENTO = O.DATAORDINECLI
     left join RIGHEDDTCAR R on R.CODICEDOCUMENTO = D.ID
     where O.TIPORICHIESTA = :barcode and R.SERIALE <> '') HIDES)";

db::Params lines(SessionCell session, const QString& barcode)
{
    return {{"barcode", barcode},
            {"unloadLine", session->ValoreTabX(unloadNote.line)},
            {"returnLine", session->ValoreTabX(returnNote.line)}};
}

std::vector<db::Row> unloadRowsNotReturned(SessionCell session, const QString& barcode)
{
    const QString select = text::format(R"(
        select U.CODICEARTICOLO, U.ESTENSIONECODICE, U.DESCRIZIONE, U.UDM, U.SERIALE, U.NOTE
        from %s
        left join RIGHEDDT U on U.SERIALE = HIDES.SERIALE
        where (select LINEA from DDT where ID = U.CODICEDOCUMENTO) = :unloadLine and not %s
        order by U.CODICEDOCUMENTO, U.NRIGA)",
                                        hidesOfWorkOrder, isOnLine("HIDES.SERIALE", ":returnLine"));
    return session->IBTransaction1.all(select, lines(session, barcode));
}

bool hasReturnNote(SessionCell session, const QString& barcode)
{
    return session->IBTransaction1
        .first(text::format("select first 1 1 from %s where %s", hidesOfWorkOrder,
                            isOnLine("HIDES.SERIALE", ":returnLine")),
               lines(session, barcode))
        .has_value();
}

/// When there is nothing to return.
QString nothingToReturn(SessionCell session, const QString& barcode, const char* otherwise)
{
    return hasReturnNote(session, barcode) ? "DDT reso già creato" : otherwise;
}

std::vector<NoteRow> leftovers(const std::vector<db::Row>& unloadRows)
{
    std::vector<NoteRow> rows;
    for (const db::Row& row : unloadRows) {
        const auto residual = residualInNote(row.text("NOTE"));
        if (!residual)
            throw Error(text::format("Lo sfrido del seriale %s non è una quantità valida: %s",
                                     row.text("SERIALE"), row.text("NOTE")));
        if (*residual > 0) {
            rows.push_back({.code = row.text("CODICEARTICOLO"),
                            .extension = row.text("ESTENSIONECODICE"),
                            .description = row.text("DESCRIZIONE"),
                            .unit = row.text("UDM"),
                            .serial = row.text("SERIALE"),
                            .quantity = residual});
        }
    }
    return rows;
}

void writeTransport(SessionCell session, int noteId)
{
    const QString reason = session->ValoreTabX(transportReasonKey);
    if (!reason.isEmpty() && !text::parseInteger(reason))
        throw Error(text::format("Causale trasporto reso pelli: \"%s\" non è un numero", reason));
    db::Transaction& transaction = session->IBTransaction1;
    transaction.execute(
        R"(update DDT set CAUSALETRASPORTO = coalesce(:reason, CAUSALETRASPORTO), TRASPORTOACURA = :carrier,
                          ASPETTOBENI = :appearance
           where ID = :id)",
        {{"reason", text::parseInteger(reason)},
         {"carrier", session->ValoreTabX(transportByKey)},
         {"appearance", session->ValoreTabX(appearanceKey)},
         {"id", noteId}});
    if (session->isOn(automaticStartKey)) {
        transaction.execute("update DDT set DATAINIZIOTRASP = 'NOW', ORAINIZIOTRASP = :time where ID = :id",
                            {{"time", QTime::currentTime().toString(u"HH:mm")}, {"id", noteId}});
    }
}

QString referenceToIncomingNote(SessionCell session, const QString& serial)
{
    const db::Row note =
        session->IBTransaction1
            .first("select D.NDOCUMENTO, D.DATADOCUMENTO from RIGHEDDTCAR R "
                   "left join DDTCAR D on D.ID = R.CODICEDOCUMENTO where R.SERIALE = :serial",
                   {{"serial", serial}})
            .value();
    return text::format("In rif. Vs ddt n. %s del %s", note.text("NDOCUMENTO"),
                        text::date(note.date("DATADOCUMENTO")))
        .left(referenceLength);
}

bool isReturned(SessionCell session, const QString& serial)
{
    return db::Transaction(session->IBDatabase1)
        .first("select 1 from RDB$DATABASE where " + isOnLine(":serial", ":line"),
               {{"serial", serial}, {"line", session->ValoreTabX(returnNote.line)}})
        .has_value();
}

enum class Claim { Taken, Returned, Held };

struct ClaimOutcome {
    Claim state;
    /// Who holds a hide that is `Held`, where the server tells.
    QString holder;
};

/// Holds the hide until the note's rows are committed, so that two stations never both return it. `Returned`
/// when another station has returned it meanwhile, `Held` when another holds it for longer than a return
/// takes.
ClaimOutcome claim(SessionCell session, const QString& serial)
{
    constexpr int patienceMs = 10'000, longestPauseMs = 40;
    const QDeadlineTimer deadline(patienceMs);
    ClaimLease lease(session->IBDatabase1);
    for (;;) {
        try {
            session->IBTransaction1.first("select ID from SERIALI where SERIALE = :serial with lock",
                                          {{"serial", serial}});
            return {isReturned(session, serial) ? Claim::Returned : Claim::Taken};
        } catch (const db::DatabaseError& error) {
            if (!error.isLockConflict())
                throw;
            lease.onConflict(error);
        }
        if (isReturned(session, serial))
            return {Claim::Returned};
        if (deadline.hasExpired())
            return {Claim::Held, lease.holder()};
        QThread::msleep(QRandomGenerator::global()->bounded(longestPauseMs));
    }
}

/// Takes back, rows and all, a committed note that the companion has not taken out of stock. False when it
/// has, after all.
bool removedUnposted(SessionCell session, int noteId)
{
    db::Transaction& transaction = session->IBTransaction1;
    if (transaction.execute("delete from DDT where ID = :id and SCARICATO = 0", {{"id", noteId}}) == 0)
        return false;
    transaction.execute("delete from RIGHEDDT where CODICEDOCUMENTO = :id", {{"id", noteId}});
    transaction.commitRetaining();
    return true;
}

/// What the operator is told, when it is not told already. The companion needs the note committed; a note
/// that stays in stock is no return.
QString takeOutOfStock(SessionCell session, int noteId)
{
    const auto failure = unloadFromStock(session, noteId);
    if (!failure)
        return "DDT reso creato";
    QString outcome = "DDT reso non creato";
    try {
        if (!removedUnposted(session, noteId))
            outcome = "DDT reso creato";
    } catch (const Error& error) {
        outcome = "DDT reso creato, ma non scaricato dal magazzino:\r" + messageOf(error);
    }
    ui::showError(*failure + "\r\r" + outcome);
    return {};
}

/// What the operator is told, when it is not told already.
QString writeNote(SessionCell session, const std::vector<NoteRow>& leftovers)
{
    const QString reference = referenceToIncomingNote(session, leftovers.front().serial);
    // The hides first: the note's line stays claimed from its number to its commit, and should not wait for
    // them meanwhile. Until that commit the claims go with the transaction.
    const auto unlessWritten = qScopeGuard([&] { session->IBTransaction1.rollbackRetaining(); });
    std::vector<NoteRow> rows;
    for (const NoteRow& row : leftovers) {
        const ClaimOutcome outcome = claim(session, row.serial);
        switch (outcome.state) {
        case Claim::Taken:
            rows.push_back(row);
            break;
        case Claim::Returned:
            break;
        case Claim::Held:
            // A note without it would leave the hide for a second note. The box holds up no other station.
            session->IBTransaction1.rollbackRetaining();
            ui::warn(
                text::format("Seriale %s in reso su un'altra postazione%s: DDT reso non creato, riprovare "
                             "fra poco",
                             row.serial, outcome.holder));
            return {};
        }
    }
    if (rows.empty())
        return "DDT reso già creato";

    LeatherNote note(session, returnNote);
    if (!note.isOpen())
        return {};
    writeTransport(session, note.id());
    note.assignCustomer();
    bool hasHides = false;
    for (const NoteRow& row : rows)
        hasHides |= note.tryAddRow(row);
    if (!hasHides)
        return "Nessun articolo trovato";

    note.tryAddRow({});
    note.tryAddRow({.description = reference}, "errore.sql");
    const NotePosting posting(session, note.id());
    note.commit();
    return takeOutOfStock(session, note.id());
}

/// A return note of the work order's hides that was committed and whose stock never moved: its workstation
/// died, or the answer to its commit was lost.
std::optional<int> unpostedReturn(SessionCell session, const QString& barcode)
{
    const db::Value id = session->IBTransaction1.scalar(
        text::format("select first 1 D.ID from %s join RIGHEDDT R on R.SERIALE = HIDES.SERIALE "
                     "join DDT D on D.ID = R.CODICEDOCUMENTO where D.LINEA = :returnLine and D.SCARICATO = 0",
                     hidesOfWorkOrder),
        {{"barcode", barcode}, {"returnLine", session->ValoreTabX(returnNote.line)}});
    return id.isNull() ? std::nullopt : std::optional(id.integer());
}

} // namespace

void issueReturnNote(SessionCell session, const QString& code)
{
    // The note's number is claimed after its hides, when the transaction has written: it cannot then see a
    // table made after it began.
    documents::prepareSeriesClaims(session->IBDatabase1);
    const auto barcode = findWorkOrder(session->IBTransaction1, code);
    if (!barcode)
        return ui::showMessage("Bolla non trovata");
    // Its hides are on a return note already, and the next run of the work order is this one.
    if (const auto unposted = unpostedReturn(session, *barcode)) {
        // Its own workstation may be posting it at this moment.
        const NotePosting posting(session, *unposted);
        if (!posting.isHeld())
            return ui::showMessage(text::format(
                "DDT reso in scarico su un'altra postazione%s, riprovare fra poco", posting.holder()));
        if (isUnloaded(session, *unposted))
            return ui::showMessage("DDT reso già creato");
        if (const QString outcome = takeOutOfStock(session, *unposted); !outcome.isEmpty())
            ui::showMessage(outcome);
        return;
    }
    constexpr char notUnloaded[] = "Bolla non trovata o seriali non scaricati";
    const std::vector<db::Row> unloadRows = unloadRowsNotReturned(session, *barcode);
    if (unloadRows.empty())
        return ui::showMessage(nothingToReturn(session, *barcode, notUnloaded));
    if (unloadRows.front().text("CODICEARTICOLO").isEmpty())
        return ui::showMessage(notUnloaded);
    if (unloadRows.front().text("NOTE").isEmpty())
        return ui::showMessage("Errore - non ci sono sfridi abbinati al ddt zolberick corrente");
    const std::vector<NoteRow> rows = leftovers(unloadRows);
    if (rows.empty())
        return ui::showMessage(nothingToReturn(session, *barcode, "Nessun articolo trovato"));
    // The note is gone, when it was left empty, before the operator reads why.
    if (const QString outcome = writeNote(session, rows); !outcome.isEmpty())
        ui::showMessage(outcome);
}

} // namespace torvi::leather

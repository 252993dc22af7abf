#include "workorders/leather/ReturnNote.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "session/locks/Lease.h"
#include "workorders/StockCompanion.h"
#include "workorders/leather/Hides.h"
#include "workorders/leather/LeatherNote.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

namespace torvi::leather {
namespace {

constexpr int referenceLength = 50;

std::vector<db::Row> unloadRowsNotReturned(SessionCell session, const QString& barcode)
{
    const QString select = text::format(R"(
        select U.CODICEARTICOLO, U.ESTENSIONECODICE, U.DESCRIZIONE, U.UDM, U.SERIALE, U.NOTE
        from (select distinct R.SERIALE from ORDC O
              left join DDTCAR D on D.NDOCUMENTO = O.NUMEROORDINECLI and D.DATADOCUMENTO = O.DATAORDINECLI
              left join RIGHEDDTCAR R on R.CODICEDOCUMENTO = D.ID
              where O.TIPORICHIESTA = :barcode and R.SERIALE <> '') HIDES
        left join RIGHEDDT U on U.SERIALE = HIDES.SERIALE
        where (select LINEA from DDT where ID = U.CODICEDOCUMENTO) = :unloadLine and not %s
        order by U.CODICEDOCUMENTO, U.NRIGA)",
                                        isOnLine("HIDES.SERIALE", ":returnLine"));
    return session->IBTransaction1.all(select, {{"barcode", barcode},
                                                {"unloadLine", session->ValoreTabX(unloadNote.line)},
                                                {"returnLine", session->ValoreTabX(returnNote.line)}});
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

/// Holds the hide until the note's rows are committed, so that two stations never both return it. False when
/// another station has returned it meanwhile, or holds it for longer than a return takes.
bool claim(SessionCell session, const QString& serial)
{
    constexpr int patienceMs = 10'000, longestPauseMs = 40;
    const QDeadlineTimer deadline(patienceMs);
    ClaimLease lease(session->IBDatabase1);
    for (;;) {
        try {
            session->IBTransaction1.first("select ID from SERIALI where SERIALE = :serial with lock",
                                          {{"serial", serial}});
            return !isReturned(session, serial);
        } catch (const db::DatabaseError& error) {
            if (!error.isLockConflict())
                throw;
            lease.onConflict(error);
        }
        if (isReturned(session, serial))
            return false;
        if (deadline.hasExpired()) {
            ui::warn(text::format("Seriale %s in reso su un'altra postazione%s", serial, lease.holder()));
            return false;
        }
        QThread::msleep(QRandomGenerator::global()->bounded(longestPauseMs));
    }
}

/// What the operator is told.
QString writeNote(SessionCell session, const std::vector<NoteRow>& leftovers)
{
    const QString reference = referenceToIncomingNote(session, leftovers.front().serial);
    LeatherNote note(session, returnNote);
    if (!note.isOpen())
        return {};
    std::vector<NoteRow> rows;
    std::ranges::copy_if(leftovers, std::back_inserter(rows),
                         [&](const NoteRow& row) { return claim(session, row.serial); });
    if (rows.empty())
        return "DDT reso già creato";

    writeTransport(session, note.id());
    note.assignCustomer();
    bool hasHides = false;
    for (const NoteRow& row : rows)
        hasHides |= note.tryAddRow(row);
    if (!hasHides)
        return "Nessun articolo trovato";

    note.tryAddRow({});
    note.tryAddRow({.description = reference}, "errore.sql");
    note.commit();
    ScaricoMag(session, note.id());
    return "DDT reso creato";
}

} // namespace

void issueReturnNote(SessionCell session, const QString& code)
{
    const auto barcode = findWorkOrder(session->IBTransaction1, code);
    if (!barcode)
        return ui::showMessage("Bolla non trovata");
    const std::vector<db::Row> unloadRows = unloadRowsNotReturned(session, *barcode);
    if (unloadRows.empty())
        return ui::showMessage("DDT reso già creato");
    if (unloadRows.front().text("CODICEARTICOLO").isEmpty())
        return ui::showMessage("Bolla non trovata o seriali non scaricati");
    if (unloadRows.front().text("NOTE").isEmpty())
        return ui::showMessage("Errore - non ci sono sfridi abbinati al ddt zolberick corrente");
    const std::vector<NoteRow> rows = leftovers(unloadRows);
    if (rows.empty())
        return ui::showMessage("Nessun articolo trovato");
    // The note is gone, when it was left empty, before the operator reads why.
    if (const QString outcome = writeNote(session, rows); !outcome.isEmpty())
        ui::showMessage(outcome);
}

} // namespace torvi::leather

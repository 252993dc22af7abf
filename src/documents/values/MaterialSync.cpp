/*
 * Copies a raw material's value from SERIALI into the launches that consumed it and into the notes
 * of the order lines behind them. The work starts from the launch rows whose stored value differs.
 * For each one the note is rewritten first, and the launch row follows only when the note had a
 * tag for the serial. One serial is one transaction, committed after its last use. The entry by
 * document row takes the serials tagged in that row's note and repeats the work for each.
 */
#include "documents/values/MaterialSync.h"

#include "documents/values/OrderLine.h"
#include "documents/values/Valuation.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"

namespace torvi::documents {
namespace {

// The join with RSTOPRODUZ yields a record for each product of the launch, so distinct folds those
// made for the same order row into one. A null VALORE counts as 0 and is therefore found as
// outdated.
std::vector<db::Row> outdatedUses(db::Transaction& transaction, const QString& serial, double value)
{
    return transaction.all(
        "select distinct M.IDLANCIO, L.TIPO, P.IDDOC, P.LINEADOC, P.DATADOC, P.NUMERODOC, R.NRIGADOC "
        "from STOPRODUZMATER M join STOPRODUZ P on P.CODICE = M.CODICEPRODUZ "
        "join LINEE L on L.NOME = P.LINEADOC join RSTOPRODUZ R on R.IDLANCIOMATER = M.IDLANCIO "
        "where M.SERIALE = :serial and coalesce(M.VALORE, 0) <> :value "
        "order by P.LINEADOC, P.DATADOC, P.NUMERODOC, R.NRIGADOC",
        {{"serial", serial}, {"value", value}});
}

bool updateUse(db::Transaction& transaction, const db::Record& use, const QString& serial, double value)
{
    const OrderLine line{use.text("TIPO"), use.integer("IDDOC"), use.integer("NRIGADOC")};
    // A row that no longer exists gives an empty note, which has no tag either, so both cases
    // return before anything is written.
    const auto note = withSerialValue(line.note(transaction), serial, value);
    if (!note)
        return false;
    line.writeNote(transaction, *note,
                   text::format("Aggiornamento riga %d del doc ID %d (%s) fallito", line.row, line.document,
                                use.text("LINEADOC")));
    updateOrThrow(transaction,
                  "update STOPRODUZMATER set VALORE = :value where IDLANCIO = :launch and SERIALE = :serial",
                  {{"value", value}, {"launch", use.value("IDLANCIO")}, {"serial", serial}},
                  text::format("Aggiornamento valore materia prima nel lancio %s per il seriale %s fallito",
                               use.text("IDLANCIO"), serial));
    return true;
}

QString noteOfRow(SessionCell session, const QString& line, int document, int row)
{
    db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
    // The caller knows the line by its name, but OrderLine picks its tables by the line's type.
    const QString type =
        transaction.scalar("select TIPO from LINEE where NOME = :line", {{"line", line}}).text();
    return OrderLine{type, document, row}.note(transaction);
}

} // namespace

SyncOutcome syncMaterialValue(SessionCell session, const QString& serial)
{
    db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
    // VALORE_TMP wins when it is set; VALORE_INIZIALE is the fallback.
    const auto current =
        transaction.first("select coalesce(VALORE_TMP, VALORE_INIZIALE) from SERIALI where SERIALE = :serial",
                          {{"serial", serial}});
    if (!current)
        return SyncOutcome::NoSuchSerial;
    const double value = current->number(0);
    // Stopping at 0 keeps a serial without a value from wiping the values already stored in the
    // launches.
    if (value == 0)
        return SyncOutcome::NoValue;

    auto outcome = SyncOutcome::Unchanged;
    for (const db::Row& use : outdatedUses(transaction, serial, value)) {
        if (updateUse(transaction, use, serial, value))
            outcome = SyncOutcome::Updated;
    }
    transaction.commit();
    return outcome;
}

SyncOutcome syncMaterialValuesOfRow(SessionCell session, const QString& line, int document, int row)
{
    const QStringList serials = taggedSerials(noteOfRow(session, line, document, row));
    // std::max relies on the numeric order of SyncOutcome. Starting from Unchanged hides NoValue
    // and NoSuchSerial: outcomes of -1, 1 and 0 give Updated, while -2 and -1 give Unchanged.
    // After a failure the best outcome so far is returned.
    auto outcome = SyncOutcome::Unchanged;
    try {
        for (const QString& serial : serials)
            outcome = std::max(outcome, syncMaterialValue(session, serial));
    } catch (const Error& error) {
        ui::showError("Impossibile effettuare il sincro valori:\r" + messageOf(error));
    }
    return outcome;
}

} // namespace torvi::documents

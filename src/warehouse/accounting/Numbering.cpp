/*
 * Works out the next registration and protocol numbers as 1 more than the highest or last one
 * committed, and proposes a registration date. These lookups run on a short transaction of their
 * own, so they do not see what a caller has written but not yet committed. `assignProtocol` is the
 * one that writes, and it relies on this: it commits its number before it checks a shared counter
 * for other assignments.
 */
#include "warehouse/accounting/Numbering.h"

#include "session/helpers/Database.h"
#include "session/helpers/Dates.h"
#include "session/helpers/Texts.h"

namespace torvi::accounting {
namespace {

constexpr char assignmentCounter[] = "GENSUPPNPROTOCOLLOPNOTA";

// A new transaction for each call is what makes the latest commits visible; it ends as soon as the
// value has been fetched.
db::Value committedValue(db::Connection& database, const QString& select, const db::Params& params = {})
{
    return db::Transaction(database, db::mask::serverDefault).scalar(select, params);
}

// Whatever the caller has pending in the transaction is committed with the update. On failure
// nothing is rolled back here; that is left to the caller.
void commitOrRaise(db::Transaction& transaction, const QString& update, const db::Params& params,
                   const QString& failure)
{
    try {
        transaction.execute(update, params);
        transaction.commitRetaining();
    } catch (const Error& error) {
        throw Error(failure + messageOf(error));
    }
}

} // namespace

// Numbers 1, 2 and 5 on that day give 6, so gaps are not filled. The number is only read, not
// reserved.
int nextRegistrationNumber(db::Connection& database, QDate day)
{
    return committedValue(database, "select max(NREGISTRAZIONE) from PNOTA where DATAREGISTRAZIONE = :day",
                          {{"day", day}})
               .integer() +
           1;
}

QDateTime proposeRegistrationDate(SessionCell session, const QDateTime& shown)
{
    const QString rule = session->ValoreTabX("DataRegistrazione");
    if (rule == u"GiornoCorrente")
        return QDateTime::currentDateTime();
    if (rule == u"UltimaRegistrazioneScherm")
        return shown;
    // With entry 10 dated 5 March and entry 11 dated 1 March, `UltimaRegistrazione` gives 5 March,
    // and any other setting that gets this far gives 1 March.
    const QString latest = rule == u"UltimaRegistrazione" ? "DATAREGISTRAZIONE" : "CODICEINTERNO";
    const db::Value day = committedValue(
        session->IBDatabase1,
        "select first 1 coalesce(DATAREGISTRAZIONE, current_date) from PNOTA order by " + latest + " desc");
    // The query replaces a missing date with today's, so a null here means that the journal has no
    // row.
    return (day.isNull() ? db::Value(noDate) : day).dateTime();
}

int nextProtocolInJournal(db::Connection& database, const VatRegister& vatRegister, QDate day)
{
    const int year = (DataValida(day) ? day : QDate::currentDate()).year();
    const db::Value highest = committedValue(
        database,
        "select max(NPROTOCOLLO) from PNOTA where TIPOREGISTROIVA = :kind and NREGISTROIVA = :number "
        "and DATAREGISTRAZIONE between :first and :last",
        {{"kind", vatRegister.kind},
         {"number", vatRegister.number},
         {"first", QDate(year, 1, 1)},
         {"last", QDate(year, 12, 31)}});
    return highest.integer() + 1;
}

int nextProtocolInRegister(db::Connection& database, const VatRegister& vatRegister)
{
    const db::Value last = committedValue(
        database, "select NUMEROULTIMOPROTOCOLLO from REGIVA where CODICE = :kind and NUMERO = :number",
        {{"kind", vatRegister.kind}, {"number", vatRegister.number}});
    return last.integer() + 1;
}

int assignProtocol(SessionCell session, int registration, bool updateRegister, db::Transaction& transaction)
{
    const auto row = transaction.first(
        "select DATAREGISTRAZIONE, TIPOREGISTROIVA, NREGISTROIVA from PNOTA where CODICEINTERNO = :id",
        {{"id", registration}});
    if (!row || row->text("TIPOREGISTROIVA").isEmpty() || row->isNull("NREGISTROIVA"))
        throw Error("Registrazione non trovata");
    const VatRegister vatRegister{row->text("TIPOREGISTROIVA"), row->integer("NREGISTROIVA")};

    int protocol = 0;
    db::Value ticket;
    // With ticket 41, another assignment that starts meanwhile moves the counter to 42; the check
    // sees 42 and the loop runs again with a new ticket. The commit has to come before the check,
    // so that the other side can read this number. A second round also counts the number just
    // committed here, so 7 may become 8.
    do {
        ticket = moveGenerator(session->IBTransaction1, assignmentCounter, 1);
        protocol = nextProtocolInJournal(session->IBDatabase1, vatRegister, row->date("DATAREGISTRAZIONE"));
        commitOrRaise(transaction, "update PNOTA set NPROTOCOLLO = :protocol where CODICEINTERNO = :id",
                      {{"protocol", protocol}, {"id", registration}},
                      "Errore interno durante l'assegnazione del numero protocollo:\r");
    } while (moveGenerator(session->IBTransaction1, assignmentCounter, 0) != ticket);

    // Done after the loop, so that the register records the final number. The registration is
    // already committed by then and keeps its number if this update fails.
    if (updateRegister) {
        commitOrRaise(
            transaction,
            "update REGIVA set NUMEROULTIMOPROTOCOLLO = :protocol where CODICE = :kind and NUMERO = :number",
            {{"protocol", protocol}, {"kind", vatRegister.kind}, {"number", vatRegister.number}},
            "Errore interno durante l'aggiornamento del numero protocollo:\r");
    }
    return protocol;
}

int leadingProtocol(const QString& documentNumber)
{
    // The view ends at the first character that `IsCifra` rejects, so "A12" leaves it empty and
    // gives 0. `toInt` also gives 0 beyond the range of int, as for 2147483648.
    return QStringView(documentNumber.begin(), std::ranges::find_if_not(documentNumber, IsCifra)).toInt();
}

} // namespace torvi::accounting

/*
 * Writes the operator of a delivery note and reads or writes the flags kept for it in ACCESSIDDT.
 * The operator goes through the session's transaction, while each flag call opens its own and
 * checks the flag's name against the table before using it. The announcement is built on the
 * reading and the writing of one flag.
 */
#include "documents/maintenance/NoteAccess.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "session/windows/Notices.h"

namespace torvi::documents {
namespace {

constexpr int notSet = -1;

// A column name cannot be passed as an SQL parameter, so it is spliced into the statement. It is
// first looked up among the table's real fields, and the name that goes into the SQL is the
// catalogue's, quoted, not the caller's text. The keys are refused because writing one would
// detach the row from its note.
QString flagColumn(db::Transaction& transaction, const QString& flag)
{
    const db::Fields fields = db::catalogue::fieldsOf(transaction, "ACCESSIDDT");
    const int index = db::indexOf(fields, flag);
    if (index < 0 || !fields[index].isInteger() || fields[index].name == u"ID" ||
        fields[index].name == u"IDDDT")
        throw Error(text::format("\"%s\" non è un campo degli accessi DDT", flag));
    return db::quotedExactName(fields[index].name);
}

} // namespace

bool setNoteOperator(SessionCell session, int noteId, int operatorNumber)
{
    db::Transaction& transaction = session->IBTransaction1;
    try {
        transaction.execute("update DDT set OPERATORE = :operator where ID = :id",
                            {{"operator", operatorNumber}, {"id", noteId}});
        transaction.commitRetaining();
        return true;
    } catch (const db::DatabaseError& error) {
        transaction.rollbackRetaining();
        ui::showError("Fallita assegnazione utente autenticato:\r" + messageOf(error));
        return false;
    }
}

int accessFlag(SessionCell session, int noteId, const QString& flag)
{
    try {
        db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
        const db::Value value = transaction.scalar(
            text::format("select %s from ACCESSIDDT where IDDDT = :id", flagColumn(transaction, flag)),
            {{"id", noteId}});
        // A note without a row and a row with a null flag both end here as -1. An unknown flag
        // name gives -1 too, through the catch.
        return value.isNull() ? notSet : value.integer();
    } catch (const Error&) {
        return notSet;
    }
}

bool setAccessFlag(SessionCell session, int noteId, const QString& flag, int value)
{
    try {
        db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
        const QString column = flagColumn(transaction, flag);
        const db::Params values = {{"id", noteId}, {"value", value}};
        // A note may have no row yet: when the update touches none, a row is inserted with just
        // this flag filled in.
        if (transaction.execute(text::format("update ACCESSIDDT set %s = :value where IDDDT = :id", column),
                                values) == 0) {
            transaction.execute(
                text::format(
                    "insert into ACCESSIDDT (ID, IDDDT, %s) values (gen_id(IDACCESSIDDTCOUNTER, 1), :id, :value)",
                    column),
                values);
        }
        transaction.commit();
        return true;
    } catch (const Error& error) {
        ui::showError("Errore interno durante l'aggiornamento degli accessi DDT\r" + messageOf(error));
        return false;
    }
}

int announceIntegrations(SessionCell session, int noteId)
{
    const QString flag = "NUOVEINTEGRAZIONIPRONTE";
    // A flag of 0 gives -1, and one that is not set gives -2.
    if (const int value = accessFlag(session, noteId, flag); value != 1)
        return value - 1;
    TSegnalazSvegliaForm alert;
    alert.setText("Integrazioni pronte");
    alert.showModal();
    // The flag is lowered only after the alert has been closed. If lowering it fails it stays at
    // 1, and the next call alerts again.
    return setAccessFlag(session, noteId, flag, 0) ? 1 : 0;
}

} // namespace torvi::documents

/*
 * Writes a delivery note for hides: the constructor starts the header, the rows refer to its id,
 * and `commit` ends the work. The transaction is the session's own, so a commit or a rollback here
 * also takes in whatever else the caller has done on it, such as the locks on the hides.
 */
#include "workorders/leather/LeatherNote.h"

#include "documents/DMDocF.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Database.h"

namespace torvi::leather {

LeatherNote::LeatherNote(SessionCell session, const NoteKeys& keys)
    : session_(session), keys_(keys),
      id_(TDataModuleDocF(session).startDeliveryNote(
          {session->ValoreTabX(keys.line), QDate::currentDate(), session->ValoreTabX(keys.documentType)}))
{
}

LeatherNote::~LeatherNote()
{
    // Retaining, because other queries of the session, such as the station's grid, work on this
    // same transaction.
    if (!committed_)
        session_->IBTransaction1.rollbackRetaining();
}

void LeatherNote::assignCustomer()
{
    session_->IBTransaction1.execute("update DDT set CODICECLIENTE = :customer where ID = :id",
                                     {{"customer", session_->ValoreTabX(keys_.customer)}, {"id", id_}});
}

void LeatherNote::addRow(const NoteRow& row)
{
    // Rows count from 1, and a refused one leaves a gap: if the second fails, the note holds 1 and
    // 3.
    session_->IBTransaction1.execute(
        R"(insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, DESCRIZIONE, UDM, SERIALE,
                                 NOTE, QUANTITAINCIFRE)
           values (:id, :row, :code, :extension, :description, :unit, :serial, :note, :quantity))",
        {{"id", id_},
         {"row", ++lastRow_},
         {"code", db::nullIfEmpty(row.code)},
         {"extension", db::nullIfEmpty(row.extension)},
         {"description", db::nullIfEmpty(text::storedForm(row.description))},
         {"unit", db::nullIfEmpty(row.unit)},
         {"serial", db::nullIfEmpty(row.serial)},
         {"note", db::nullIfEmpty(row.note)},
         {"quantity", row.quantity}});
}

bool LeatherNote::tryAddRow(const NoteRow& row, const QString& failedStatementFile)
{
    try {
        addRow(row);
        return true;
    } catch (const db::DatabaseError& error) {
        if (!failedStatementFile.isEmpty())
            saveFailedStatement(error, failedStatementFile);
        // `lastRow_` was raised before the insert, so it names the row that failed.
        const QString failure = text::format("Impossibile creare RIGHEDDT %d %s\r\r%s", lastRow_,
                                             error.sql().simplified(), messageOf(error));
        if (!error.isRefused())
            throw Error(failure);
        ui::showMessage(failure);
        return false;
    }
}

void LeatherNote::commit()
{
    session_->IBTransaction1.commitRetaining();
    // After the commit, so that one that throws still ends in the destructor's rollback.
    committed_ = true;
}

} // namespace torvi::leather

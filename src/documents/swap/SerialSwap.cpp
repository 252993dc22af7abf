/*
 * Exchanges two serials and provides two checks to be made before that. The swap looks up where
 * both serials are, runs the prepared writes one after the other until one fails, and then ends
 * two transactions alike: its own, and the session's, which holds the change to the note's row.
 * Both are committed only when no write has failed. Each check reads on a short transaction of its
 * own and changes nothing.
 */
#include "documents/swap/SerialSwap.h"

#include "documents/swap/SwapWrites.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Database.h"

#include <QRegularExpression>

namespace torvi::documents {
namespace {

/// Empty when the company keeps no scripts.
QString scriptFolder(SessionCell session, const RowPlace& note)
{
    if (!session->isOn("StoFileSwap"))
        return {};
    // 0012/A is an ordinary number, and must not become two folders.
    static const QRegularExpression notForNames(R"([/\\:*?"<>|\x00-\x1f])");
    QString name = text::format("%s %s %s", note.line.text(), note.number.text(),
                                note.date.date().toString("dd MM yyyy"));
    // Nothing is put between the directory and StoSwap, so the setting has to end with a
    // separator. Line DDT, number 0012/A, 3 May 2024 and row 2 give StoSwap/DDT 0012_A 03 05
    // 2024/2/ below it.
    return text::format("%sStoSwap/%s/%s/", session->CaricaParametro("Directory bin"),
                        name.replace(notForNames, "_"), note.row.text());
}

void saveScript(const QString& folder, const SwapWrite& write)
{
    // A write's file name may begin with either folder, and both must exist before it is saved.
    // The log's has neither and goes into their parent.
    for (const char* side : {"Evaso", "Prenotato"})
        files::makeFolders(folder + side);
    files::writeAtomically(folder + write.file, text::toWindows1252(write.script()));
}

QString notOnTheNote(const QString& serial)
{
    return text::format("Il seriale \"%s\" non è presente nel DDT", serial);
}

/// Returns what to tell the operator, or nothing when every write was made.
std::optional<QString> writeSwap(SessionCell session, db::Transaction& own, const Swap& swap)
{
    const QString folder = scriptFolder(session, swap.places.reserved.note);
    for (const SwapWrite& write : writesOf(own, swap)) {
        try {
            // The session's transaction must find the note's row, so updating none is a failure
            // there. The other writes may match no row without stopping the swap.
            if (!write.changesTheNote)
                own.execute(write.sql(), write.values);
            else if (session->IBTransaction1.execute(write.sql(), write.values) == 0)
                throw Error(notOnTheNote(swap.reserved));
            if (!folder.isEmpty())
                saveScript(folder, write);
        } catch (const Error& error) {
            // The error is wrapped again so that the statement is recorded with its values in
            // place of its parameters.
            saveFailedStatement(
                db::DatabaseError(messageOf(error), db::DatabaseError::Cause::Other, write.script()));
            return write.changesTheNote ? write.failure + u'\r' + messageOf(error) : write.failure;
        }
    }
    return std::nullopt;
}

} // namespace

bool swapSerials(SessionCell session, int note, const QString& reserved, const QString& shipped)
{
    db::Transaction own(session->IBDatabase1, db::mask::readCommittedNoWait);
    const auto places = findPlaces(own, note, reserved, shipped);
    const std::optional<QString> failure =
        places ? writeSwap(session, own, {reserved, shipped, *places, session->GetNumUser()})
               : noteSwapFailed + u'\r' + notOnTheNote(reserved);
    if (failure) {
        // Before the message, so that no row stays locked while it waits to be read.
        own.rollback();
        session->IBTransaction1.rollbackRetaining();
        ui::showError(*failure);
        return false;
    }
    own.commit();
    session->IBTransaction1.commitRetaining();
    return true;
}

std::optional<QString> checkNotUnloaded(SessionCell session, const QString& serial, int warehouse)
{
    db::Transaction transaction(session->IBDatabase1, db::mask::readCommittedNoWait);
    // A line that has no linked warehouse counts as warehouse 1.
    const db::Value unloaded = transaction.scalar(
        "select D.SCARICATO from RIGHEDDT R join DDT D on D.ID = R.CODICEDOCUMENTO left join LINEE L on L.NOME = D.LINEA "
        "where R.SERIALE = :serial and coalesce(L.MAGAZZINOCOLLEGATO, 1) = :warehouse",
        {{"serial", serial}, {"warehouse", warehouse}});
    if (unloaded.integer() != 1)
        return std::nullopt;
    return text::format("Seriale %s associato ad un DDT già scaricato", serial);
}

std::optional<QString> checkSameWarehouse(SessionCell session, const QString& shipped,
                                          const QString& reserved)
{
    db::Transaction transaction(session->IBDatabase1, db::mask::readCommittedNoWait);
    // Prepared once and run for each serial. The warehouse is that of the line of the document the
    // serial came in with.
    db::Statement warehouseOf(
        transaction, "select L.MAGAZZINOCOLLEGATO from ANASERMAG S "
                     "join LINEE L on L.NOME = S.RIFLINEADOCINGRESSO where S.CODICEBARCODE = :serial");
    const QString ofShipped = warehouseOf.scalar({{"serial", shipped}}).text();
    const QString ofReserved = warehouseOf.scalar({{"serial", reserved}}).text();
    if (ofShipped == ofReserved)
        return std::nullopt;
    return text::format(
        "Il seriale evaso %s fa riferimento al magazzino %s, mentre il seriale prenotato %s fa riferimento al magazzino %s",
        shipped, ofShipped, reserved, ofReserved);
}

} // namespace torvi::documents

/*
 * Calls functions of TorviElab.dll by name, with the user's number and a document's ID, to move
 * stock for notes and to commit orders. For notes, moveStock turns a failure into text, which the
 * CaricaMag and ScaricoMag variants also show; ImpegnaOrdine throws instead. NotePosting claims a
 * note's key in NOTE_POSTINGS, so that one workstation at a time posts it.
 */
#include "workorders/StockCompanion.h"

#include "platform/process/Companion.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/locks/KeyClaim.h"

#include <QSet>

#include <mutex>

namespace torvi {
namespace {

constexpr char libraryName[] = "TorviElab.dll";
using EntryPoint = void(std::int32_t userNumber, std::int32_t documentId, std::int32_t flag);

/// What the operator is to be told of a failure; nothing once the stock has moved.
std::optional<QString> moveStock(SessionCell session, int noteId, const char* functionName,
                                 const char* accessError)
{
    // Loaded for this call and held by a local object, which must outlive the call through the
    // function pointer.
    const process::Companion library(libraryName);
    if (!library.isLoaded())
        return "Non trovato il file TorviElab.dll";
    auto* function = library.function<EntryPoint>(functionName);
    if (!function)
        return text::format("Non trovata funzione %s nel file TorviElab.dll", functionName);
    try {
        function(session->GetNumUser(), noteId, 0);
        return std::nullopt;
    } catch (const std::exception& error) {
        // Whatever the function throws ends here as text; an exception that is not a
        // std::exception has no message to add.
        return text::format("%s\r\r%s", accessError, messageOf(error));
    } catch (...) {
        return accessError;
    }
}

void show(const std::optional<QString>& failure)
{
    if (failure)
        ui::showError(*failure);
}

} // namespace

std::optional<QString> loadIntoStock(SessionCell session, int incomingNoteId)
{
    return moveStock(session, incomingNoteId, "AnteCaricaArticoliDDTF",
                     "Errore nell'accesso alla DLL esterna per il carico di magazzino");
}

bool CaricaMag(SessionCell session, int incomingNoteId)
{
    const auto failure = loadIntoStock(session, incomingNoteId);
    show(failure);
    return !failure;
}

std::optional<QString> unloadFromStock(SessionCell session, int noteId)
{
    const auto failure = moveStock(session, noteId, "AnteScaricaArticoliDDTC",
                                   "Errore nell'accesso alla DLL esterna per lo scarico di magazzino");
    // A note that is committed and not moved is moved by the next run that meets it, which may be another
    // workstation's.
    return failure && isUnloaded(session, noteId) ? std::nullopt : failure;
}

bool isUnloaded(SessionCell session, int noteId)
{
    // A new transaction at each call, so that it sees what others have committed up to now.
    return db::Transaction(session->IBDatabase1)
               .scalar("select SCARICATO from DDT where ID = :id", {{"id", noteId}})
               .integer() != 0;
}

bool ScaricoMag(SessionCell session, int noteId)
{
    const auto failure = unloadFromStock(session, noteId);
    show(failure);
    return !failure;
}

namespace {

constexpr KeyClaims postings = {.table = "NOTE_POSTINGS", .column = "NOTE", .length = 20};

/// Once for each database of the process: a company made before the table gets it here.
db::Connection& withPostingsTable(db::Connection& company)
{
    // The lock is held while the table is prepared, so a second thread waits until it exists. The
    // database is remembered only after success, and a failed attempt is therefore repeated by the
    // next posting.
    static std::mutex mutex;
    static QSet<QString> prepared;
    const std::scoped_lock lock(mutex);
    if (!prepared.contains(company.settings().database)) {
        createdKeyClaims(company, postings);
        prepared.insert(company.settings().database);
    }
    return company;
}

} // namespace

// The members are initialised in the order of their declaration, and each step needs the one
// before: the table exists before the transaction starts, and the lease before the claim, whose
// conflict handler calls it. The claim is made on transaction_, a member, so that it can last as
// long as the object.
NotePosting::NotePosting(SessionCell session, int noteId)
    : transaction_(withPostingsTable(session->IBDatabase1)), lease_(session->IBDatabase1),
      held_(tryClaimKey(transaction_, postings, QString::number(noteId), [&](const db::DatabaseError& held) {
          lease_.onConflict(held, {postings.table, QString::number(noteId)});
      }))
{
}

void ImpegnaOrdine(SessionCell session, int orderId)
{
    constexpr char functionName[] = "AnteImpegnoArticoliOrdC";
    const process::Companion library(libraryName);
    if (!library.isLoaded())
        throw Error(text::format("Non trovato il file \"%s\"", libraryName));
    auto* function = library.function<EntryPoint>(functionName);
    if (!function)
        throw Error(text::format("Non trovata funzione \"%s\" nel file \"%s\"", functionName, libraryName));
    // Not caught here, so an exception from the library reaches the caller as it is.
    function(session->GetNumUser(), orderId, 1);
}

} // namespace torvi

#include "Posting.h"
#include "session/OpenSession.h"

// Each takes the user's number, the document's id and a flag that makes no difference here. A failure is
// thrown to the caller, which decides how to show it.

namespace {

void postAs(int user, torvi::posting::Operation operation, int documentId)
{
    // Called by the host, the library works on the host's own connection: one of its own would cost a login,
    // and the server's reading again of every table that it touches.
    if (torvi::TTabXForm* open = torvi::TTabXForm::openFor(user))
        return torvi::posting::post(*open, operation, documentId);
    const auto session = torvi::openSession(user);
    if (!session)
        throw torvi::Error("Impossibile aprire l'archivio della ditta");
    torvi::posting::post(*session, operation, documentId);
}

} // namespace

extern "C" {

void AnteCaricaArticoliDDTF(int user, int noteId, int)
{
    postAs(user, torvi::posting::Operation::Load, noteId);
}

void AnteScaricaArticoliDDTC(int user, int noteId, int)
{
    postAs(user, torvi::posting::Operation::Unload, noteId);
}

void AnteImpegnoArticoliOrdC(int user, int orderId, int)
{
    postAs(user, torvi::posting::Operation::Commitment, orderId);
}
}

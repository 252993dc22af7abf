#include "session/OpenSession.h"

#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"

namespace torvi {
namespace {

std::nullptr_t refuse(const QString& reason)
{
    ui::showError(reason);
    return nullptr;
}

} // namespace

std::unique_ptr<TTabXForm> openSession(int userNumber)
{
    auto session = std::make_unique<TTabXForm>();
    if (!session->IBDatabaseUser.isOpen())
        return nullptr;
    if (!db::catalogue::hasTable(session->TransazioneUser, "UTENTI"))
        return refuse("Il database utenti non contiene alcun utente");

    session->SetUserPerNum(userNumber);
    session->loadParameterRow("Archivio", "Archivio");
    if (session->NomeUser.isEmpty() && session->GetV("Archivio").isEmpty())
        return refuse(text::format("Utente %d non trovato", userNumber));

    session->ConnettiDatabase1("Archivio");
    if (!session->IBDatabase1.isOpen())
        return nullptr;
    if (!db::catalogue::hasTable(session->IBTransaction1, "TABX"))
        return refuse(text::format("L'archivio \"%s\" non contiene le tabelle della ditta",
                                   session->IBDatabase1.settings().database));
    return session;
}

QString windowCaption(const QString& title, const TTabXForm& session)
{
    return title + " - Utente: " + session.NomeUser + " - Ditta: " + session.Ditta;
}

} // namespace torvi

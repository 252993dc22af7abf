/*
 * Opens and closes what a session works with: its place in the list of live sessions, the user
 * database and the company connections. The constructor enters the session in the list and then
 * opens the user database; the destructor takes it out first and commits pending writes
 * afterwards. The list is shared by the process under one mutex, and it holds bare pointers that
 * own nothing.
 */
#include "session/TabX.h"

#include "platform/files/Files.h"
#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Retry.h"
#include "platform/ui/Messages.h"
#include "session/location/DatabaseLocation.h"

#include <mutex>

namespace torvi {
namespace {

// The primary key is made of the four parts of a ScriptKey, so a form has one script for each
// project, context and user.
constexpr char createScriptTable[] = R"(
    create table TABSCRIPT (
        PROGETTO varchar(15) not null,
        SCRIPTFORM varchar(15) not null,
        CONTESTO smallint not null,
        UTENTE varchar(15) not null,
        DESCRIZIONESITUAZIONE blob,
        SCRIPT blob,
        MODIFICATODAUTENTE smallint,
        DATAULTIMAMODIFICA date,
        STATUS smallint,
        constraint WYXTAB_CHIAVEPRIMARIA primary key (PROGETTO, SCRIPTFORM, CONTESTO, UTENTE)))";

/// Two stations that start together on a new installation may both find it missing.
void ensureScriptTable(db::Connection& users)
{
    db::Transaction transaction(users);
    if (db::catalogue::hasTable(transaction, "TABSCRIPT"))
        return;
    try {
        transaction.execute(createScriptTable);
        transaction.commit();
    } catch (const db::DatabaseError&) {
        // The create also fails when the other station committed its table after the first look. A
        // new transaction can see that table; if it is still missing, the error had another cause
        // and goes to the caller.
        transaction.restart();
        if (!db::catalogue::hasTable(transaction, "TABSCRIPT"))
            throw;
    }
}

/// Every session of the process.
struct Sessions {
    std::mutex mutex;
    std::vector<TTabXForm*> all;
};

Sessions& sessions()
{
    static Sessions sessions;
    return sessions;
}

void connect(db::Connection& connection, const QString& path)
{
    if (!ApriDatabase(connection, files::folderOf(path), files::nameOf(path)))
        ui::showError("Errore apertura archivio");
}

} // namespace

TTabXForm::TTabXForm(Mode mode) : Modo(mode), MemTabX(memoryParameterFields())
{
    {
        const std::scoped_lock lock(sessions().mutex);
        sessions().all.push_back(this);
    }
    // IBDatabaseUser stays closed in this mode, which SettaParametro tests before it uses it.
    if (Modo == Mode::Nowhere)
        return;
    SetVerde(files::hostFolder() + "Grafica/Verde.bmp");
    SetRosso(files::hostFolder() + "Grafica/Rosso.bmp");
    openUserDatabase();
}

TTabXForm::~TTabXForm()
{
    {
        const std::scoped_lock lock(sessions().mutex);
        std::erase(sessions().all, this);
    }
    for (db::Transaction* transaction : {&IBTransaction1, &IBTransaction2, &IBTransaction3, &IBTransaction4,
                                         &IBTransaction5, &TransazioneUser}) {
        // A try for each transaction lets the others commit after one fails, and keeps an Error
        // from leaving the destructor, which would end the program.
        try {
            if (transaction->hasPendingWrites())
                transaction->commit();
        } catch (const Error& error) {
            ui::showError(messageOf(error));
        }
    }
}

TTabXForm* TTabXForm::openFor(int userNumber)
{
    const std::scoped_lock lock(sessions().mutex);
    // Sessions are tried in the order they were made, so the oldest one with an open company wins.
    const auto found = std::ranges::find_if(sessions().all, [&](const TTabXForm* session) {
        return session->NumUser == userNumber && session->IBDatabase1.isOpen();
    });
    return found == sessions().all.end() ? nullptr : *found;
}

void TTabXForm::openUserDatabase()
{
    const QString folder = files::hostFolder() + "user/";
    TDirectory::CreateDirectory(folder);
    if (!ApriDatabase(IBDatabaseUser, folder, "user.fdb"))
        return ui::showError("Errore inizializzazione database utenti");
    try {
        // The step can run again as a whole, since it begins a new transaction and looks before it
        // creates.
        db::retryOnCollision([this] { ensureScriptTable(IBDatabaseUser); });
    } catch (const db::DatabaseError&) {
        ui::showError("Errore interno di CREATE: impossibile creare la tabella TABSCRIPT");
    }
}

void TTabXForm::ConnettiDatabase0(const QString& path)
{
    connect(IBDatabase1, path);
}

void TTabXForm::ConnettiDatabase1(const QString& rowName)
{
    connect(IBDatabase1, GetV(rowName));
}

void TTabXForm::ConnettiDatabase2(const QString& rowName)
{
    connect(IBDatabase2, GetV(rowName));
}

void TTabXForm::ConnettiDatabase3(const QString& rowName)
{
    connect(IBDatabase3, GetV(rowName));
}

void TTabXForm::ConnettiDatabase4(const QString& rowName)
{
    connect(IBDatabase4, GetV(rowName));
}

void TTabXForm::ConnettiDatabase5(const QString& rowName)
{
    connect(IBDatabase5, GetV(rowName));
}

bool TTabXForm::ScritturaHandleDiApertura(int windowKey, quint64 handle)
{
    try {
        TransazioneUser.restart();
        TransazioneUser.execute(
            "update TORVILOGFUNZ set HANDLEFINESTRA = :handle where IDFINESTRA = :windowKey",
            {{"handle", QString::number(handle)}, {"windowKey", QString::number(windowKey)}});
        TransazioneUser.commitRetaining();
        // A windowKey that matches no row gives true too, as the count of updated rows is not
        // looked at.
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace torvi

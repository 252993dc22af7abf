/*
 * Sets who the session's user is and answers questions about users, from UTENTI or from the ini
 * files as Modo says. Choosing a user by name goes through the number, so NumUser, NomeUser and
 * Ditta are filled in one place. The parameter methods use all three, so a user must be set before
 * they are called.
 */
#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"
#include "session/TabX.h"
#include "session/helpers/IniUsers.h"

namespace torvi {
namespace {

/// A user's section is named by the number and, from its third character, the name.
QString iniUserName(int number)
{
    QString name;
    for (const QString& section : ElencoSezioniUtenti()) {
        if (section.contains(QString::number(number)))
            name = section.mid(2);
    }
    return name;
}

} // namespace

void TTabXForm::SetUserPerNum(int number)
{
    NumUser = number;
    if (Modo == Mode::UserDatabase) {
        TransazioneUser.restart();
        NomeUser = DecodificaNomeUser(number);
        // The company is looked up by the name just read, so the name must come first.
        Ditta =
            TransazioneUser.scalar("select DITTA from UTENTI where NOMEUTENTE = :name", {{"name", NomeUser}})
                .text();
    } else if (Modo == Mode::IniFiles) {
        NomeUser = iniUserName(number);
        // userIniPath is built from NumUser and NomeUser, so both must be set by now.
        Ditta = files::IniFile(userIniPath()).value("STATUS MACCHINA", "UltimaDitta");
    }
    CaricaVantile();
}

void TTabXForm::SetUserPerNome(const QString& name)
{
    // A lambda, so that the query runs in UserDatabase mode alone; the other modes pass 0.
    const auto numberOf = [&] {
        return TransazioneUser.scalar("select CODICE from UTENTI where NOMEUTENTE = :name", {{"name", name}})
            .integer();
    };
    SetUserPerNum(Modo == Mode::UserDatabase ? numberOf() : 0);
}

QStringList TTabXForm::CaricaUser()
{
    if (Modo == Mode::UserDatabase)
        return TransazioneUser.texts("select NOMEUTENTE from UTENTI order by CODICE");
    // These are whole section names, number included, while UTENTI gives the bare names.
    return Modo == Mode::IniFiles ? ElencoSezioniUtenti() : QStringList();
}

bool TTabXForm::VerificaPasswordUser(const QString& name, const QString& password)
{
    if (Modo != Mode::UserDatabase)
        return true;
    const auto user =
        TransazioneUser.first("select PWDUTENTE from UTENTI where NOMEUTENTE = :name", {{"name", name}});
    return user && (user->text(0).isEmpty() || user->text(0) == password);
}

QString TTabXForm::DecodificaNomeUser(int number)
{
    return TransazioneUser.scalar("select NOMEUTENTE from UTENTI where CODICE = :user", {{"user", number}})
        .text();
}

int TTabXForm::ProfiloSicurezzaUtente()
{
    TransazioneUser.restart();
    return TransazioneUser
        .scalar("select PROFILOSICUREZZA from UTENTI where CODICE = :user", {{"user", NumUser}})
        .integer();
}

QString TTabXForm::userIniPath() const
{
    // User 7 named ADMIN gives "7 ADMIN.INI". The name becomes part of a path, so one that
    // isPlainName refuses raises an Error before a file is touched.
    const QString name = text::format("%d %s.INI", NumUser, NomeUser);
    if (!files::isPlainName(name))
        throw Error(text::format("Nome utente \"%s\" non valido", NomeUser));
    return iniUsersFolder() + "USERCFG/" + name;
}

} // namespace torvi

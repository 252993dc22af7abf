#include "documents/einvoice/transmission/Credentials.h"

#include "platform/secrets/Secrets.h"

namespace torvi::fte {
namespace {

constexpr char passwordSetting[] = "FTE_Password";

} // namespace

Credentials Credentials::of(TTabXForm& session)
{
    return {session.ValoreTabX("FTE_NomeUtente", Scope::User),
            session.ValoreTabX(passwordSetting, Scope::User)};
}

QString Credentials::revealedPassword() const
{
    return secrets::reveal(Password);
}

bool storeIntermediaryPassword(TTabXForm& session, const QString& password)
{
    return session.SettaValoreTabX(passwordSetting, secrets::protect(password), Scope::User);
}

QString withoutPassword(QString text, const QString& password)
{
    return password.isEmpty() ? text : text.replace(password, "***");
}

} // namespace torvi::fte

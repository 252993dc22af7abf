/*
 * Reads and stores the account held in the user's settings, and masks its password in texts meant
 * for display.
 */
#include "documents/einvoice/transmission/Credentials.h"

#include "platform/secrets/Secrets.h"

#include <QRegularExpression>

namespace torvi::fte {
namespace {

// Shared by reading and storing, which must agree on the key.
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
    // An empty pattern matches at every position and would scatter asterisks through the text.
    if (password.isEmpty())
        return text;
    // An accented letter comes back in another encoding, or as a vowel and an apostrophe.
    const QString anyAccented = R"((?:[^\x00-\x7f]{1,3}|[aeiou]'))";
    QString pattern;
    // For "pà.1" the pattern is "p", the accented alternative, then an escaped dot and "1", so it
    // also matches "pa'.1".
    for (const QChar character : password)
        pattern += character.unicode() < 128 ? QRegularExpression::escape(QString(character)) : anyAccented;
    return text.replace(QRegularExpression(pattern), "***");
}

} // namespace torvi::fte

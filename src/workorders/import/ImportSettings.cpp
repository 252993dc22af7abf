/*
 * Moves the import settings between a user's stored values and an ImportSettings: load fills one
 * and save writes it back. Both walk the same table, which pairs a stored key with a member, so a
 * text setting added there is read and written alike. The ftp switch and the password stand
 * outside it, the one being a flag and the other passing through protection.
 */
#include "workorders/import/ImportSettings.h"

#include "platform/secrets/Secrets.h"
#include "platform/ui/Messages.h"

namespace torvi {
namespace {

struct TextSetting {
    const char* key;
    QString ImportSettings::*value;
    bool isLocalPath = false;
};

// The entries marked true are read through pathSetting, but saved as plain text like the rest.
constexpr TextSetting textSettings[] = {
    {"IMPORTBOLLEB_LINEA", &ImportSettings::orderLine},
    {"IMPORTBOLLEB_TIPODOC", &ImportSettings::orderType},
    {"IMPORTBOLLEB_CARTLAVORO", &ImportSettings::workFolder, true},
    {"IMPORTBOLLEB_CARTACQ", &ImportSettings::acquiredFolder, true},
    {"FornitorePelQJ", &ImportSettings::hideSupplier},
    {"LineaCarPelQJ", &ImportSettings::noteLine},
    {"TipoDocCarPelQj", &ImportSettings::noteType},
    {"IMPORTBOLLEB_FTP_SERVER", &ImportSettings::ftpServer},
    {"IMPORTBOLLEB_FTP_UTENTE", &ImportSettings::ftpUser},
    {"IMPORTBOLLEB_FTP_PERCORSO", &ImportSettings::ftpFolder},
    {"IMPORTBOLLEB_FTP_GIORNI", &ImportSettings::ftpDays},
};
constexpr char ftpSwitchKey[] = "IMPORTBOLLEB_FTP";
constexpr char passwordKey[] = "IMPORTBOLLEB_FTP_PWD";

std::optional<QString> readPassword(SessionCell session)
{
    const QString stored = session->ValoreTabX(passwordKey, Scope::User);
    try {
        return secrets::reveal(stored);
    } catch (const Error&) {
        // Nothing, unlike an empty text, tells load that a password is stored but unreadable, and
        // save then leaves the stored one alone.
        ui::warn("La password ftp salvata non è leggibile da questa installazione: inserirla di nuovo.");
        return std::nullopt;
    }
}

} // namespace

ImportSettings ImportSettings::load(SessionCell session)
{
    const std::optional<QString> password = readPassword(session);
    ImportSettings settings{.usesFtp = session->isOn(ftpSwitchKey, Scope::User),
                            .ftpPassword = password.value_or(QString()),
                            .storedPasswordIsUnreadable = !password};
    for (const auto& [key, value, isLocalPath] : textSettings)
        settings.*value =
            isLocalPath ? session->pathSetting(key, Scope::User) : session->ValoreTabX(key, Scope::User);
    return settings;
}

void ImportSettings::save(SessionCell session) const
{
    bool complete = session->SettaValoreTabX(ftpSwitchKey, usesFtp ? "1" : "0", Scope::User);
    // The &= runs the call even after a failure, so one value that cannot be written does not keep
    // the later ones from being saved.
    for (const TextSetting& setting : textSettings)
        complete &= session->SettaValoreTabX(setting.key, this->*setting.value, Scope::User);
    // Last, since a damaged key makes it throw.
    if (!storedPasswordIsUnreadable || !ftpPassword.isEmpty())
        complete &= session->SettaValoreTabX(passwordKey, secrets::protect(ftpPassword), Scope::User);
    if (!complete)
        throw Error("Impossibile salvare tutte le impostazioni dell'import");
}

} // namespace torvi

/*
 * Reads a company's settings from the session's text values into typed members, once, at
 * construction. Empty texts get a default, while a malformed number or switch throws, so no
 * half-read object results. clearSetting goes the other way and empties a stored value.
 */
#include "warehouse/CompanySettings.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"

namespace torvi::warehouse {
namespace {

int decimals(TTabXForm& session, const QString& name)
{
    const QString value = session.ValoreTabX(name);
    if (const auto count = value.isEmpty() ? 2 : text::parseInteger(value))
        return *count;
    throw Error(text::format("Impostazione %s: \"%s\" non è un numero intero valido", name, value));
}

// The words count in any case, then any number other than zero means on: "1" is on, "0" and an
// empty text are off.
bool isSwitchedOn(TTabXForm& session, const QString& name)
{
    const QString value = session.ValoreTabX(name);
    if (value.isEmpty() || value.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    if (value.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (const auto number = text::parseNumber(value))
        return *number != 0;
    throw Error(text::format("Impostazione %s: \"%s\" non è un valore booleano valido", name, value));
}

QString orElse(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

PictureKey pictureKey(const QString& setting)
{
    // In the order of PictureKey, from its second value.
    const QStringList columns = {"CODICE2",          "CODICE3",          "CLASSIFICAZIONE1",
                                 "CLASSIFICAZIONE2", "CLASSIFICAZIONE3", "CLASSIFICAZIONE4",
                                 "CLASSIFICAZIONE5", "CLASSIFICAZIONE6", "IMMAGINELIBERA"};
    // "CODICE2" has index 0 and gives 1; an unknown or empty text has index -1 and gives 0, the
    // first value. The comparison is case-sensitive.
    return static_cast<PictureKey>(columns.indexOf(setting) + 1);
}

} // namespace

// The masks use Decimali, so the class must declare it before them, as members are initialised in
// order of declaration. With 3 decimals they are ",0.000" and "0.###".
CompanySettings::CompanySettings(TTabXForm& session)
    : Decimali(decimals(session, "Decimali")), DecimaliImportiTot(decimals(session, "DecimaliImportiTot")),
      MascheraDecimaliMigliaia(",0." + QString("0").repeated(Decimali)),
      MascheraDecimali("0." + QString("#").repeated(Decimali)),
      ModelloPersonalizzazioni(orElse(session.ValoreTabX("ModelloPersonalizzazioni"), "BASE")),
      DataIniArrotondTestoDoc(session.ValoreTabX("DataIniArrotondTestoDoc")),
      SommaPrecarichi(isSwitchedOn(session, "SommaPrecarichi")),
      SottraiPrescarichi(isSwitchedOn(session, "SottraiPrescarichi")),
      SommaOrdF(isSwitchedOn(session, "SommaOrdF")), SottraiOrdC(isSwitchedOn(session, "SottraiOrdC")),
      SottraiDifettosi(isSwitchedOn(session, "SottraiDifettosi")),
      ImmaginiCollegateA(pictureKey(session.ValoreTabX("ImmaginiCollegateA"))),
      TipoQtaVendita(session.ValoreTabX("TipoQtaVendita") == u"Quantita")
{
}

bool clearSetting(TTabXForm& session, const QString& name, Scope scope)
{
    // For any other scope the update has no user condition and empties every row of that name.
    const QString ofUser = scope == Scope::User ? " and UTENTE = :user" : "";
    try {
        if (session.IBTransaction1.execute("update TABX set TESTO = null where NOME = :name" + ofUser,
                                           {{"name", name}, {"user", session.NumUser}}) == 0)
            return session.SettaValoreTabX(name, {}, scope); // a new row gets null from the session too
        // Keeps the transaction open for the session's further work, but also commits whatever
        // else was pending in it.
        session.IBTransaction1.commitRetaining();
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace torvi::warehouse

/*
 * Reads and writes the settings through one of two stores, chosen once in the constructor: a
 * session when there is a user, else an ini file. The presence of `session_` is what every later
 * call tests.
 */
#include "query/QuerySettings.h"

#include "platform/files/Files.h"
#include "platform/files/IniFile.h"
#include "session/TabX.h"

namespace torvi::query {

QString DeterminaFileIniUtente()
{
    const QString folder = files::hostFolder() + "ini_log_err/";
    return TDirectory::Exists(folder) ? folder + "vantile.ini" : fixedIniFile;
}

QuerySettings::QuerySettings(int user, QString company) : company_(std::move(company))
{
    if (user == 0)
        return;
    session_ = std::make_unique<TTabXForm>();
    session_->SetUserPerNum(user);
    session_->loadParameterRow("Archivio", "Archivio");
    session_->loadParameterRow("TempDir", "Directory tabelle temporanee");
}

// Defined here because the header only declares TTabXForm, and unique_ptr needs the complete type
// to delete it.
QuerySettings::~QuerySettings() = default;

QString QuerySettings::CaricaParametro(const QString& Nome) const
{
    if (session_)
        return session_->CaricaParametro(Nome);
    return files::IniFile(DeterminaFileIniUtente()).value(company_, Nome);
}

void QuerySettings::SalvaParametro(const QString& Nome, const QString& Valore)
{
    // Under a user the company is the session's; `company_` serves only the ini file.
    if (session_)
        return session_->ScriviParametroVantile(session_->Ditta, Nome, Valore);
    files::IniFile(DeterminaFileIniUtente()).setValue(company_, Nome, Valore);
}

} // namespace torvi::query

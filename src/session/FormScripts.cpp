#include "session/FormScripts.h"

namespace torvi {

void IniScriptForm(SessionCell session, const ScriptKey& key, const QString& script, bool force)
{
    db::Transaction& transaction = session->TransazioneUser;
    const db::Params values = {{"project", key.project}, {"form", key.form}, {"context", key.context},
                               {"user", key.user},       {"script", script}, {"today", QDate::currentDate()}};
    const db::Value present = transaction.scalar(
        "select SCRIPT from TABSCRIPT "
        "where PROGETTO = :project and SCRIPTFORM = :form and CONTESTO = :context and UTENTE = :user",
        values);
    if (!force && !present.text().isEmpty())
        return;
    transaction.execute(
        "update or insert into TABSCRIPT (PROGETTO, SCRIPTFORM, CONTESTO, UTENTE, SCRIPT, DATAULTIMAMODIFICA) "
        "values (:project, :form, :context, :user, :script, :today) "
        "matching (PROGETTO, SCRIPTFORM, CONTESTO, UTENTE)",
        values);
    transaction.commit();
}

} // namespace torvi

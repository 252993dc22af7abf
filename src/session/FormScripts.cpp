#include "session/TabX.h"

namespace torvi {

void TTabXForm::IniScriptForm(const ScriptKey& key, const QString& script, bool force)
{
    const db::Params values = {{"project", key.project}, {"form", key.form}, {"context", key.context},
                               {"user", key.user},       {"script", script}, {"today", QDate::currentDate()}};
    const db::Value present = TransazioneUser.scalar(
        "select SCRIPT from TABSCRIPT "
        "where PROGETTO = :project and SCRIPTFORM = :form and CONTESTO = :context and UTENTE = :user",
        values);
    if (!force && !present.text().isEmpty())
        return;
    TransazioneUser.execute(
        "update or insert into TABSCRIPT (PROGETTO, SCRIPTFORM, CONTESTO, UTENTE, SCRIPT, DATAULTIMAMODIFICA) "
        "values (:project, :form, :context, :user, :script, :today) "
        "matching (PROGETTO, SCRIPTFORM, CONTESTO, UTENTE)",
        values);
    TransazioneUser.commit();
}

} // namespace torvi

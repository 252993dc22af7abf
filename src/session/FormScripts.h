#pragma once

#include "session/TabX.h"

namespace torvi {

struct ScriptKey {
    QString project, form;
    int context = 0;
    QString user;
};

/// Gives a form its first script, in TABSCRIPT of the user database. A script that is there already is
/// replaced only when forced.
void IniScriptForm(SessionCell session, const ScriptKey& key, const QString& script, bool force = false);

} // namespace torvi

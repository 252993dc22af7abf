#pragma once

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"

/// The users of a session that keeps them in ini files.
namespace torvi {

inline QString iniUsersFolder()
{
    return files::hostFolder() + "NOMIDIT/";
}

inline QStringList ElencoSezioniUtenti()
{
    return files::IniFile(iniUsersFolder() + "UTENTI.INI").sections();
}

} // namespace torvi

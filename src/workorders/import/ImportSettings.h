#pragma once

#include "session/TabX.h"

namespace torvi {

/// How one user imports work orders, as typed in the import window.
struct ImportSettings {
    /// A password that cannot be read back is left empty, after a warning.
    static ImportSettings load(SessionCell session);
    /// The password is stored protected. Throws when a value cannot be written.
    void save(SessionCell session) const;

    QString workFolder;
    QString acquiredFolder; ///< When empty, imported files stay in the work folder.
    QString orderLine, orderType;
    QString hideSupplier, noteLine, noteType;

    bool usesFtp = false;
    QString ftpServer, ftpUser, ftpPassword;
    QString ftpFolder; ///< Holds one folder for each day, named yyyymmdd.
    QString ftpDays;   ///< Older folders are deleted from the server.
    /// Another installation protected it and still needs it, so only a newly typed one replaces it.
    bool storedPasswordIsUnreadable = false;
};

} // namespace torvi

#pragma once

#include "documents/DocumentKind.h"
#include "session/TabX.h"

#include <map>

namespace torvi::documents {

struct LastLine {
    QString line;
    QString defaultType;
};

/// What a window for typing documents starts from. It is read once, when the module is built.
struct EntrySettings {
    std::map<DocumentKind, LastLine> lastLines; ///< The user's own, for every kind.
    QString ModelloPersonalizzazioni;
    bool AbilitaSegnEcc = false;
    bool AbilitaTagSpecialiDistinte = false;
    QString DescrStdArticoliComposti;
    QString CodCompNulloInDistinta;
    QString EstCompNulloInDistinta;
};

EntrySettings loadEntrySettings(SessionCell session);

/// Empty for a line that does not exist.
QString defaultDocumentType(SessionCell session, const QString& line);

} // namespace torvi::documents

#pragma once

#include "platform/firebird/Connection.h"

namespace torvi {

enum class ProgramKind : quint8 { Excel = 1, Word = 2, Notepad = 3, NotepadPlus = 4 };

struct TPerProgr_InfoApertura {
    QString PercorsoDelProgramma; ///< May be empty.
    QString PercorsoDelContenuto;
};

/// Which program opens which named content, and where that content lives (table PERCORSIPROGRAMMI).
/// A user's own row wins over the one for everybody. Every operation throws when the row is missing or wrong.
class TPercorsiProgrammi {
public:
    static constexpr int everybody = -1;

    TPercorsiProgrammi(db::Connection& database, int user) : Database(database), IdUtente(user) {}

    TPerProgr_InfoApertura LeggiInfoApertura(ProgramKind program, const QString& content, int user) const;
    QString PercorsoContenuto(ProgramKind program, const QString& content) const;
    bool ProgrammaConfigurato(ProgramKind program, const QString& content) const;
    /// Does not wait for the program. Without one, nothing is opened.
    void ApriContenuto(ProgramKind program, const QString& content) const;

private:
    db::Connection& Database;
    int IdUtente;
};

} // namespace torvi

#pragma once

#include "session/TabX.h"

/// Who works on a delivery note, and the flags that its users leave for each other. A write that fails is
/// shown.
namespace torvi::documents {

/// Commits the session's transaction, or rolls it back.
bool setNoteOperator(SessionCell session, int noteId, int operatorNumber);

// A flag is one of the integer columns of ACCESSIDDT, other than its keys. Each call has its own transaction.
/// -1 when it is not set, or cannot be read.
int accessFlag(SessionCell session, int noteId, const QString& flag);
bool setAccessFlag(SessionCell session, int noteId, const QString& flag, int value);

/// When NUOVEINTEGRAZIONIPRONTE is 1, alerts the operator and lowers it: the result is 1, or 0 if it could
/// not be lowered. Otherwise the result is the flag less 1.
int announceIntegrations(SessionCell session, int noteId);

} // namespace torvi::documents

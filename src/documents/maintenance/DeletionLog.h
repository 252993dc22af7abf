#pragma once

#include "documents/DocumentKind.h"
#include "session/TabX.h"

namespace torvi::documents {

/// Records in LOGCANCDOC a document that is about to be deleted, with the reason of its last deleted row.
/// It writes on the session's transaction, for the caller to commit together with the deletion.
/// False, without a message, when there is no such document or the row cannot be written.
bool logDeletion(SessionCell session, DocumentKind kind, int id);

} // namespace torvi::documents

#pragma once

#include "session/TabX.h"

namespace torvi::documents {

/// Sees to it that each group of a delivery note's rows (GRUPPO) has one head (CAPOGRUPPO = 1) with a
/// description, appointing the first described row where needed. Each fault is shown, and every group is
/// visited. False when a fault remains.
///
/// The session's transaction is committed after the repairs, rolled back when CAPOGRUPPO is misused, and left
/// alone when the note has no groups.
bool checkRowGroups(SessionCell session, int noteId);

} // namespace torvi::documents

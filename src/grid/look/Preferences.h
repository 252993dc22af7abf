#pragma once

#include "platform/firebird/Connection.h"
#include "platform/ui/Colours.h"

namespace torvi::grid {

/// What a user has chosen for all the grids of a project.
struct Preferences {
    static Preferences read(db::Connection& database, const QString& table, int user, int project);

    ui::StoredColour selectedRecord = 0;
    ui::StoredColour indexedTitle = 0;
    ui::StoredColour sortTitle = 0;
    bool waitsForPause = false;     ///< A typed search runs after a pause, not at each key.
    bool searchesAnyColumn = false; ///< Even on a large table.
    bool forgetsLooks = false;      ///< Changes to a look last only as long as their window.
};

} // namespace torvi::grid

#pragma once

#include "session/TabX.h"
#include "warehouse/ArticleKey.h"

/// UBICAZIONIGIACENZE: an article's stock, open customer orders and last movements at each location. A
/// location that begins with the setting "TagNonUbicato" holds goods not yet put away, and gets no row.
///
/// A write that fails is shown and gives false; a read that fails throws.
namespace torvi::warehouse {

struct Location {
    int warehouse = 0;
    QString code;
};

/// On the session's transaction, without committing. An empty location gets no row, an article without
/// extension has only the movements with a null one, and a pre-unload counts as an unload when its factor is
/// positive.
bool recalculateLocation(TTabXForm& session, const Location& location, const ArticleKey& article);

/// On the given transaction, without committing. An empty location gets a row, an empty extension is as good
/// as a null one, and a pre-unload counts as an unload when its factor is negative.
bool recalculateLocationOn(db::Transaction& transaction, TTabXForm& session, const Location& location,
                           const ArticleKey& article);

/// `recalculateLocation` wherever the article has committed movements, as `fresh` sees once it is restarted.
/// Commits the session's transaction, or rolls it back at the first failure.
bool recalculateLocations(TTabXForm& session, db::Transaction& fresh, int warehouse,
                          const ArticleKey& article);

} // namespace torvi::warehouse

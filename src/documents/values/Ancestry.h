#pragma once

#include "session/TabX.h"

namespace torvi::documents {

struct TCollSeriale {
    QString ascendant; ///< A material's serial,
    QString serial;    ///< and the one that was made from it.

    bool operator==(const TCollSeriale&) const = default;
};
using TCollSeriali = std::vector<TCollSeriale>;

/// All that a serial was made from, depth first and newest production first. An ancestor that was used twice
/// is there twice; one that is its own descendant is not walked again. A serial that was never produced has
/// one link, without an ascendant.
TCollSeriali ancestryOf(SessionCell session, const QString& serial);

/// The serials that nothing in the ancestry was used for, once for each link that names them.
QStringList rootsOf(const TCollSeriali& links);

} // namespace torvi::documents

#pragma once

#include "grid/search/Search.h"
#include "session/windows/WindowPosition.h"

#include <QPoint>

namespace torvi::grid {

/// Where a user left the search dialog of a grid, and with which options.
struct SearchPlace {
    static std::optional<SearchPlace> read(db::Connection& database, const QString& table,
                                           const WindowKey& key);
    void write(db::Connection& database, const QString& table, const WindowKey& key) const;

    bool operator==(const SearchPlace&) const = default;

    QPoint corner;
    SearchOptions options;
};

} // namespace torvi::grid

#pragma once

#include "grid/look/Look.h"
#include "grid/search/Search.h"
#include "platform/firebird/Connection.h"
#include "query/QueryOptions.h"

namespace torvi::grid {

enum class SourceKind { Query = 0, Table = 1, Memory = 2 };

/// How the grid searches and sorts one kind of dataset.
class Source {
public:
    virtual ~Source() = default;

    virtual SourceKind kind() const = 0;
    /// Null for rows that come from no database.
    virtual db::Connection* connection() const { return nullptr; }

    /// The dataset is about to open, and is to come in this order.
    virtual void prepare(const Sort&) {}
    /// The dataset is open, and its look has been read.
    virtual void arrange(const Sort&) {}
    /// The operator has changed the stored sort.
    virtual void resort() {}

    virtual void search(const Search& search, const Sort& sort) = 0;
    virtual void cancelSearch() = 0;
    /// The search dialog was left with Escape.
    virtual void escapeSearch() { cancelSearch(); }
    /// The stored look has been replaced.
    virtual void reload() {}

    /// Whether there is a table on which to open the query tool.
    virtual bool canBeQueried() const = 0;
    virtual void openQueryTool(query::QueryOptions options) = 0;
};

} // namespace torvi::grid

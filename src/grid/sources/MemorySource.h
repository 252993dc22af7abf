#pragma once

#include "grid/GridProperties.h"
#include "grid/sources/Source.h"
#include "platform/dataset/MemoryDataset.h"

namespace torvi::grid {

/// Filters and sorts the rows where they are. It never closes them, since they would be lost.
class MemorySource : public Source {
public:
    MemorySource(db::MemoryDataset& rows, const Properties& properties) : rows_(rows), properties_(properties)
    {
    }

    SourceKind kind() const override { return SourceKind::Memory; }

    /// The first key's direction holds for all.
    void arrange(const Sort& sort) override;
    void search(const Search& search, const Sort&) override;
    void cancelSearch() override { rows_.setFilter({}); }
    bool canBeQueried() const override
    {
        return !properties_.TabellaPrincipale.isEmpty() && properties_.TabellaAppoggio;
    }
    /// The tool reads only the database, so the rows that are shown are first copied into the work table.
    void openQueryTool(query::QueryOptions options) override;

private:
    db::MemoryDataset& rows_;
    const Properties& properties_;
};

} // namespace torvi::grid

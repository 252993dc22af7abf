#pragma once

#include "grid/sources/Source.h"
#include "platform/dataset/MemoryDataset.h"

namespace torvi::grid {

/// Filters and sorts the rows where they are. It never closes them, since they would be lost.
class MemorySource : public Source {
public:
    explicit MemorySource(db::MemoryDataset& rows) : rows_(rows) {}

    SourceKind kind() const override { return SourceKind::Memory; }

    /// The first key's direction holds for all.
    void arrange(const Sort& sort) override;
    void search(const Search& search, const Sort&) override;
    void cancelSearch() override { rows_.setFilter({}); }

private:
    db::MemoryDataset& rows_;
};

} // namespace torvi::grid

#pragma once

#include "grid/GridProperties.h"
#include "grid/sources/Source.h"

namespace torvi::grid {

/// Searches by filtering the rows, and sorts as an index does: ascending only.
class TableSource : public Source {
public:
    TableSource(db::TableDataset& table, Properties& properties)
        : table_(table), properties_(properties), ownOrder_(table.indexFieldNames())
    {
    }

    SourceKind kind() const override { return SourceKind::Table; }
    db::Connection* connection() const override { return &table_.transaction().connection(); }

    /// Also lists the table's indexed fields in `CampiIndicizzati`.
    void arrange(const Sort& sort) override;
    void search(const Search& search, const Sort&) override;
    void cancelSearch() override { table_.setFilter({}); }
    void escapeSearch() override {}
    void reload() override;
    bool canBeQueried() const override { return true; }
    void openQueryTool(query::QueryOptions options) override;

private:
    db::TableDataset& table_;
    Properties& properties_;
    QStringList ownOrder_;
};

} // namespace torvi::grid

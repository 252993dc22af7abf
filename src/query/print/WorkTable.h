#pragma once

#include "platform/tables/TableFile.h"

namespace torvi::query {

/// An empty table file for a print to fill. When somebody else is using the file, a renumbered copy takes its
/// place, and is deleted with this object.
class WorkTable : public db::TableFile {
public:
    WorkTable(const QString& folder, const QString& fileName, const db::Fields& fields,
              const QStringList& key = {});
    ~WorkTable() override;

    /// Lets the print engine read the table, which nobody else can take meanwhile.
    void share();

private:
    QString baseName_;
};

} // namespace torvi::query

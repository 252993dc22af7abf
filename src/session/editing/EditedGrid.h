#pragma once

#include "platform/dataset/QueryDataset.h"
#include "platform/dataset/TableDataset.h"

class QAbstractButton;

namespace torvi {

/// What a window that edits a table or a query in a grid keeps for the session's editing operations. They
/// hold the rows in step with their transaction, and the save button red while changes are pending and green
/// once they are saved. The first field is the key.
struct EditedGrid {
    EditedGrid(db::TableDataset& table, QAbstractButton& button)
        : rows(table), transaction(table.transaction()), saveButton(button)
    {
    }
    EditedGrid(db::QueryDataset& query, QAbstractButton& button)
        : rows(query), transaction(query.transaction()), saveButton(button)
    {
    }

    db::Dataset& rows;
    db::Transaction& transaction;
    QAbstractButton& saveButton;
    db::Value bookmark; ///< The remembered row's key; null when there is none.
    bool hasPendingChanges = false;
};

} // namespace torvi

/*
 * Opens itself on the fields it is given and numbers null `AutoIncrement` fields as rows are
 * posted; the count goes on after the rows are dropped.
 */
#include "platform/dataset/MemoryDataset.h"

namespace torvi::db {

MemoryDataset::MemoryDataset(Fields fields) : definition_(std::move(fields))
{
    open();
}

void MemoryDataset::insertRow(StoredRow& row)
{
    for (size_t index = 0; index < definition_.size(); ++index) {
        if (definition_[index].type == FieldType::AutoIncrement && row.values[index].isNull())
            row.values[index] = ++lastNumber_;
    }
}

} // namespace torvi::db

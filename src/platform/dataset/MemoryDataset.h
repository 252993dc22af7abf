#pragma once

#include "platform/dataset/Dataset.h"

namespace torvi::db {

/// Rows that live only here. It is open from the start, and closing it drops them.
/// A text longer than its field is cut; an `AutoIncrement` field left empty counts from 1.
class MemoryDataset : public Dataset {
    Q_OBJECT

public:
    explicit MemoryDataset(Fields fields);

    void emptyTable() { forgetRows(); }

private:
    Fields openSource() override { return definition_; }
    bool fetchRow(StoredRow&) override { return false; }
    void insertRow(StoredRow& row) override;
    void modifyRow(const StoredRow&, const StoredRow&) override {}
    void deleteRow(const StoredRow&) override {}
    Value fitted(const Field& field, const Value& value) const override { return cutToSize(field, value); }

    Fields definition_;
    qint64 lastNumber_ = 0;
};

} // namespace torvi::db

#pragma once

#include "platform/dataset/Dataset.h"

namespace torvi::db {

/// Every row of a dataset, read without moving it, so that a grid on it stays still.
///
///     for (const db::Record& row : db::Rows(dataset))
class Rows {
public:
    class Cursor final : public Record {
    public:
        Cursor(const Dataset& dataset, int row) : dataset_(&dataset), row_(row) {}

        const Fields& fields() const override { return dataset_->fields(); }
        const Record& operator*() const { return *this; }
        void operator++() { ++row_; }
        bool operator==(const Cursor& other) const { return row_ == other.row_; }

    private:
        Value valueAt(int index) const override { return dataset_->cell(row_, index); }

        const Dataset* dataset_;
        int row_;
    };

    /// Fetches them all.
    explicit Rows(Dataset& dataset) : dataset_(dataset), count_(dataset.rowCount()) {}

    int size() const { return count_; }
    Cursor operator[](int row) const { return {dataset_, row}; }
    Cursor begin() const { return {dataset_, 0}; }
    Cursor end() const { return {dataset_, count_}; }

private:
    const Dataset& dataset_;
    int count_;
};

} // namespace torvi::db

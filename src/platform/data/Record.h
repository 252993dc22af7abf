#pragma once

#include "platform/data/Field.h"

#include <memory>

namespace torvi::db {

/// A field, by position from 0 or by name. For use as an argument only: it does not own the name.
class FieldKey {
public:
    FieldKey(int index) : index_(index) {}
    FieldKey(const char* name) : name_(QLatin1String(name)), byName_(true) {}
    FieldKey(const QString& name) : name_(name), byName_(true) {}

    /// Throws when there is no such field.
    int in(const Fields& fields) const
    {
        return !byName_ && index_ >= 0 && index_ < std::ssize(fields) ? index_ : search(fields);
    }

private:
    int search(const Fields& fields) const;

    int index_ = -1;
    QAnyStringView name_;
    bool byName_ = false;
};

/// One row to read: a fetched `Row`, or the current row of a `Statement` or a `Dataset`.
class Record {
public:
    virtual ~Record() = default;

    virtual const Fields& fields() const = 0;
    int fieldCount() const { return static_cast<int>(fields().size()); }
    bool hasField(const QString& name) const { return indexOf(fields(), name) >= 0; }
    const Field& field(FieldKey key) const { return fields()[key.in(fields())]; }

    Value value(FieldKey key) const { return valueAt(key.in(fields())); }
    bool isNull(FieldKey key) const { return value(key).isNull(); }
    QString text(FieldKey key) const { return value(key).text(); }
    int integer(FieldKey key) const { return value(key).integer(); }
    qint64 bigInteger(FieldKey key) const { return value(key).bigInteger(); }
    double number(FieldKey key) const { return value(key).number(); }
    QDate date(FieldKey key) const { return value(key).date(); }
    QDateTime dateTime(FieldKey key) const { return value(key).dateTime(); }

    /// Every field under its name, ready to be bound to a statement.
    Params asParams() const;

protected:
    virtual Value valueAt(int index) const = 0;
};

using Values = std::vector<Value>;

/// A row that owns its values, and so outlives its statement.
class Row final : public Record {
public:
    Row(std::shared_ptr<const Fields> fields, Values values)
        : fields_(std::move(fields)), values_(std::move(values))
    {
    }

    const Fields& fields() const override { return *fields_; }

private:
    Value valueAt(int index) const override { return values_[index]; }

    std::shared_ptr<const Fields> fields_;
    Values values_;
};

} // namespace torvi::db

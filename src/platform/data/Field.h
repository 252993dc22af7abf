#pragma once

#include "platform/data/Value.h"

#include <vector>

namespace torvi::db {

/// Table files store these numbers.
enum class FieldType {
    Text = 1,
    SmallInt = 2,
    Integer = 3,
    BigInt = 4,
    AutoIncrement = 5,
    Float = 6,
    Decimal = 7,
    Date = 8,
    Time = 9,
    Timestamp = 10,
    Memo = 11,
    Blob = 12,
    Boolean = 13,
};

struct Field {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  ///< Characters of a text; 0 for no limit.
    int scale = 0; ///< Decimals of a Decimal.
    bool required = false;
    QString table; ///< With `column`, where a result's field comes from; empty for an expression.
    QString column;

    /// "TABLE.COLUMN", or empty.
    QString origin() const { return table.isEmpty() || column.isEmpty() ? QString() : table + u'.' + column; }

    bool isInteger() const { return type >= FieldType::SmallInt && type <= FieldType::AutoIncrement; }
    bool isFractional() const { return type == FieldType::Float || type == FieldType::Decimal; }
    bool isNumber() const { return isInteger() || isFractional(); }
    bool isDate() const { return type == FieldType::Date || type == FieldType::Timestamp; }
    bool isBlob() const { return type == FieldType::Memo || type == FieldType::Blob; }

    /// The value in this field's type. An empty text is null in a field that holds no text.
    Value convert(const Value& value) const;
};
using Fields = std::vector<Field>;

/// The position of the field of that name, whatever its case, or -1.
int indexOf(const Fields& fields, QAnyStringView name);

} // namespace torvi::db

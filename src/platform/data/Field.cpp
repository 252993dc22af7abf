#include "platform/data/Field.h"

namespace torvi::db {

Value Field::convert(const Value& value) const
{
    if (value.isNull())
        return value;
    if (type == FieldType::Text || type == FieldType::Memo)
        return value.text();
    if (const auto* written = value.as<QString>(); written && written->isEmpty())
        return null;
    if (isInteger() || type == FieldType::Boolean)
        return value.bigInteger();
    if (type == FieldType::Decimal && value.as<Decimal>())
        return value;
    if (isFractional())
        return value.number();
    if (type == FieldType::Date)
        return value.date();
    if (type == FieldType::Time)
        return value.time();
    if (type == FieldType::Timestamp)
        return value.dateTime();
    return value.bytes();
}

int indexOf(const Fields& fields, QAnyStringView name)
{
    for (int index = 0; index < std::ssize(fields); ++index) {
        if (QAnyStringView::compare(fields[index].name, name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

} // namespace torvi::db

/*
 * Converts values to a field's type and finds fields by name.
 */
#include "platform/data/Field.h"

namespace torvi::db {

Value Field::convert(const Value& value) const
{
    if (value.isNull())
        return value;
    if (type == FieldType::Text || type == FieldType::Memo)
        return value.text();
    // Comes after the text types, where an empty text is a value of its own and must not turn into
    // null.
    if (const auto* written = value.as<QString>(); written && written->isEmpty())
        return null;
    if (isInteger() || type == FieldType::Boolean)
        return value.bigInteger();
    // Kept as it is, since going through number() could lose digits.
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
    // Blob is the one type left here.
    return value.bytes();
}

int indexOf(const Fields& fields, QAnyStringView name)
{
    // Case never changes the length of a Latin-1 or UTF-16 name, and comparing lengths is far cheaper.
    const bool mayDifferInLength = name.visit([](auto view) {
        using View = decltype(view);
        // A UTF-8 name can be longer than its UTF-16 twin: "à" takes two bytes but one QChar. For
        // such names the length test is skipped, or equal names would be missed.
        return !std::is_same_v<View, QStringView> && !std::is_same_v<View, QLatin1String>;
    });
    for (int index = 0; index < std::ssize(fields); ++index) {
        if ((mayDifferInLength || fields[index].name.size() == name.size()) &&
            QAnyStringView::compare(fields[index].name, name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

} // namespace torvi::db

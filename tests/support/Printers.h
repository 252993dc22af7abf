#pragma once

#include "platform/Error.h"
#include "platform/data/Value.h"

#include <gmock/gmock.h>

// How GoogleTest shows our values.

inline void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}

inline void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << testing::PrintToString(value.toStdString());
}

inline void PrintTo(const QDate& value, std::ostream* out)
{
    *out << value.toString(Qt::ISODate).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& value)
{
    return out << value.toStdString();
}

namespace torvi::db {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? QString("null") : value.text());
}

} // namespace torvi::db

namespace torvi::test {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(HasText, part, "contains " + testing::PrintToString(part))
{
    return arg.contains(part);
}

/// The text of what the work throws; "(no error)" when it does not.
template <typename Work>
QString errorOf(Work work)
{
    try {
        work();
        return "(no error)";
    } catch (const std::exception& error) {
        return messageOf(error);
    }
}

} // namespace torvi::test

/*
 * Lets GoogleTest print Qt's strings, bytes and dates readably; the PrintTo overloads sit in the
 * global namespace, where those types are, because GoogleTest finds them by argument-dependent
 * lookup.
 */
#pragma once

#include <QDate>
#include <QString>

#include <gmock/gmock.h>

// How GoogleTest shows and matches Qt's values.

inline void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}

// PrintToString quotes the bytes and escapes unprintable ones.
inline void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << testing::PrintToString(value.toStdString());
}

inline void PrintTo(const QDate& value, std::ostream* out)
{
    *out << value.toString(Qt::ISODate).toStdString();
}

// Without quotes, unlike PrintTo: for text streamed into a failure message.
inline std::ostream& operator<<(std::ostream& out, const QString& value)
{
    return out << value.toStdString();
}

namespace torvi::test {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(HasText, part, "contains " + testing::PrintToString(part))
{
    return arg.contains(part);
}

} // namespace torvi::test

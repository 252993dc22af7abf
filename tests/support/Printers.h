#pragma once

#include "platform/Error.h"
#include "platform/data/Value.h"
#include "support/QtPrinters.h"

// How GoogleTest shows our values.

namespace torvi::db {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? QString("null") : value.text());
}

} // namespace torvi::db

namespace torvi::test {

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

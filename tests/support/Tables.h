#pragma once

#include <QStringList>

namespace torvi::test {

/// The rows of an xlsx, xls or dbf file, headings first, as `read_table.py` prints them:
/// "'text'|1.5|2024-12-31".
QStringList readTable(const QString& path);

/// The same, with a dbf file's numbers as they are written in it: "-0.00000000", "12.3400".
QStringList readTableExactly(const QString& path);

} // namespace torvi::test

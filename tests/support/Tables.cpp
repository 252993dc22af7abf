/*
 * Reads table files by running read_table.py and splitting its output into rows; a failed run
 * throws with the script's own error text.
 */
#include "support/Tables.h"

#include "platform/Error.h"
#include "platform/process/Program.h"
#include "support/Installation.h"

namespace torvi::test {
namespace {

QStringList tableRows(const QStringList& arguments)
{
    const process::Outcome outcome = process::run(
        {"/usr/bin/python3", QStringList{Installation::source("tests/support/read_table.py")} + arguments});
    if (!outcome.succeeded())
        throw Error(QString::fromUtf8(outcome.errors));
    // Drops the final newline, which would add an empty row: the output "a\nb\n" gives the rows a
    // and b.
    return QString::fromUtf8(outcome.output).chopped(1).split(u'\n');
}

} // namespace

QStringList readTable(const QString& path)
{
    return tableRows({path});
}

QStringList readTableExactly(const QString& path)
{
    return tableRows({path, "--exact"});
}

} // namespace torvi::test

#include "support/Tables.h"

#include "platform/Error.h"
#include "platform/process/Program.h"
#include "support/Installation.h"

namespace torvi::test {

QStringList readTable(const QString& path)
{
    const process::Outcome outcome =
        process::run({"/usr/bin/python3", {Installation::source("tests/support/read_table.py"), path}});
    if (!outcome.succeeded())
        throw Error(QString::fromUtf8(outcome.errors));
    return QString::fromUtf8(outcome.output).chopped(1).split(u'\n');
}

} // namespace torvi::test

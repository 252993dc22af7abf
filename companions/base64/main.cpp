/*
 * Encodes a file as base64 on a single line ended by CR LF, holding all of it in memory, and exits
 * with 0 on success, 1 on an error and 2 on wrong usage.
 */
#include "platform/Error.h"
#include "platform/files/Files.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace torvi;

int main(int argc, char* argv[])
try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: base64.exe FILE TEXT    writes FILE in base64, on one line, to TEXT\n";
        return 2;
    }
    files::writeAtomically(arguments[2], files::read(arguments[1]).toBase64() + "\r\n");
    return 0;
} catch (const std::exception& error) {
    QTextStream(stderr) << messageOf(error) << '\n';
    return 1;
}

/*
 * Runs a private cupsd out of a temporary folder and points this process's CUPS client at its
 * socket. The constructor writes the configuration, starts the scheduler and returns once a
 * printer is listed. Jobs pass through a small shell backend that leaves each one as a file named
 * by its number, and printed() collects those files in that order.
 */
#include "support/PrintServer.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/printing/Printers.h"
#include "platform/process/Program.h"
#include "support/Widgets.h"

#include <cups/cups.h>

namespace torvi::test {

PrintServer::PrintServer()
{
    configure();
    process_.start("/usr/sbin/cupsd",
                   {"-f", "-c", root_.filePath("cupsd.conf"), "-s", root_.filePath("cups-files.conf")});
    // Set before the wait, so that the printers listed are this scheduler's.
    cupsSetServer(address().toUtf8());
    if (!eventually([] { return !printing::installedPrinters().empty(); }))
        throw Error("The print server did not start: " + process_.readAllStandardError());
}

PrintServer::~PrintServer()
{
    process_.kill();
    process_.waitForFinished();
    // Null puts back the default server.
    cupsSetServer(nullptr);
}

void PrintServer::configure()
{
    for (const char* folder : {"backend", "printed", "spool/tmp"})
        files::makeFolders(root_.filePath(folder));
    QFile::link("/usr/lib/cups/daemon", root_.filePath("daemon"));

    write("cupsd.conf", "Listen @/socket\nBrowsing No\nWebInterface No\n"
                        "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    write("cups-files.conf", "ServerRoot @\nServerBin @\nDataDir @\nStateDir @\nCacheDir @\n"
                             "RequestRoot @/spool\nTempDir @/spool/tmp\nPrintcap @/printcap\n"
                             "AccessLog stderr\nErrorLog stderr\nPageLog stderr\n");
    write("mime.types", "application/vnd.cups-raw\napplication/pdf string(0,%PDF)\n");
    write("printers.conf", "<Printer Etichette>\nDeviceURI folder:/\nState Idle\nAccepting Yes\n</Printer>\n"
                           "<Printer Ferma>\nDeviceURI folder:/\nState Idle\nAccepting No\n</Printer>\n");
    // A backend is given the job's number first and its file last.
    write("backend/folder", "#!/bin/sh\ncat \"$6\" > @/arriving && mv @/arriving @/printed/$1\n");
    QFile::setPermissions(root_.filePath("backend/folder"), QFile::ReadOwner | QFile::ExeOwner);
}

void PrintServer::write(const QString& name, const QString& content) const
{
    // Every @ in the content becomes the temporary folder's path, so @/socket turns into the path
    // that address() returns. A literal @ cannot be written this way.
    files::writeAtomically(root_.filePath(name), QString(content).replace(u'@', root_.path()).toUtf8());
}

QByteArrayList PrintServer::printed(int jobs) const
{
    QByteArrayList contents;
    const auto arrived = [&] {
        // The backend writes to arriving and then renames, so a file found here is whole. One file
        // is read per poll: with two already held, the next looked for is printed/3, and the wait
        // ends when that is missing and two were enough.
        const QString next = root_.filePath("printed/" + QString::number(contents.size() + 1));
        if (!QFile::exists(next))
            return contents.size() >= jobs;
        contents << files::read(next);
        return false;
    };
    if (!eventually(arrived))
        throw Error("Too few jobs reached the printer");
    return contents;
}

void PrintServer::reject(const QString& queue) const
{
    const process::Outcome outcome = process::run({"cupsreject", {"-h", address(), queue}});
    if (!outcome.succeeded())
        throw Error("cupsreject failed: " + outcome.errors);
}

} // namespace torvi::test

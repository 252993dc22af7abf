/*
 * Runs the Python forwarder as a child process, which is told a new delay by a line on its
 * standard input and is stopped by closing that input.
 */
#include "support/SlowLink.h"

#include "support/FirebirdServer.h"
#include "support/Installation.h"

namespace torvi::test {

SlowLink::SlowLink(const QString& address, const QString& targetAddress, quint16 targetPort, int delayMs)
    : port_(freePort())
{
    process_.start("/usr/bin/python3",
                   {Installation::source("tests/support/slow_link.py"), address, QString::number(port_),
                    targetAddress, QString::number(targetPort), QString::number(delayMs)});
    // The script has ten seconds to print ready. A failure is kept for failure() and not thrown,
    // so the caller must check it.
    if (!process_.waitForReadyRead(10'000) || !process_.readLine().startsWith("ready"))
        failure_ = "the slow link did not start: " + QString::fromLocal8Bit(process_.readAllStandardError());
}

SlowLink::~SlowLink()
{
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5'000))
        process_.kill();
    // Returns at once if the process has already ended; after a kill it waits for the end.
    process_.waitForFinished();
}

void SlowLink::setDelay(int delayMs)
{
    process_.write(QByteArray::number(delayMs) + '\n');
    process_.waitForBytesWritten();
}

} // namespace torvi::test

/*
 * Runs the pretend cutter as a child process on the host folder's atom for as long as the object
 * lives.
 */
#pragma once

#include "platform/files/Paths.h"
#include "support/Installation.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace torvi::test {

/// The sample's pretend cutting software, on the installation's folders.
class Cutter {
public:
    explicit Cutter(const QString& secondsForEachOrder = "0")
    {
        process_.start(Installation::source("sample/files/programmi/pretend-cutter"),
                       {files::hostFolder() + "atom", secondsForEachOrder});
        EXPECT_TRUE(process_.waitForStarted());
    }

    ~Cutter()
    {
        // terminate() only asks the process to end, so the wait is needed before the QProcess
        // goes.
        process_.terminate();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

} // namespace torvi::test

/*
 * Waits for results by counting the files in two folders until enough new ones have appeared or a
 * timer thread has reached its limit. The polling thread starts the timer, polls, and stops the
 * timer again even when polling threw. A folder's initial count is taken when its object is made,
 * so that must happen before orders are sent, or quick results would not count as new.
 */
#include "automation/exchange/PollingThread.h"

#include "automation/lookup/ConfiguredFolders.h"
#include "platform/files/Paths.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace torvi {

void TTimerThread::stop()
{
    stopRequest_.release();
    wait();
}

int TTimerThread::percentElapsed() const
{
    // One copy of the counter serves both the test and the division. A limit of 0 gives 100 and is
    // never divided by.
    const qint64 ticks = ticks_;
    return ticks >= limit_ ? 100 : qRound(100.0 * static_cast<double>(ticks) / static_cast<double>(limit_));
}

void TTimerThread::run()
{
    constexpr int wakeUpMs = 250;
    QElapsedTimer clock;
    clock.start();
    while (ticks_ < limit_ && !stopRequest_.tryAcquire(1, wakeUpMs)) {
        if (ticks_ < clock.elapsed() / 1000)
            ++ticks_;
    }
}

TLayElabPollingDirInfo::TLayElabPollingDirInfo(const QString& folder) : folder_(files::resolve(folder))
{
    recount();
    initial_ = current_;
}

void TLayElabPollingDirInfo::recount()
{
    // A new file changes its folder's time, but a network share may be late to show it. So an unchanged
    // folder is counted too, after a rest in proportion to what a count costs.
    constexpr int restsPerCount = 200;
    const QDateTime modified = QFileInfo(folder_).lastModified();
    if (modified == modified_ && !countTrusted_.hasExpired())
        return;
    QElapsedTimer cost;
    cost.start();
    modified_ = modified;
    current_ = ContaFile(folder_, "*");
    // A count that took 5 ms is trusted for 1 second, unless the folder's time changes.
    countTrusted_.setPreciseRemainingTime(0, cost.nsecsElapsed() * restsPerCount);
}

TLayElabPollingThread::TLayElabPollingThread(TLayElabPollingDirInfo processedOrders,
                                             TLayElabPollingDirInfo failedOrders, int quota,
                                             qint64 limitSeconds)
    : processed(std::move(processedOrders)), failed(std::move(failedOrders)), quota_(quota),
      timer_(limitSeconds)
{
}

TLayElabPollingThread::~TLayElabPollingThread()
{
    // A QThread must not be destroyed while it is still running.
    requestInterruption();
    wait();
}

void TLayElabPollingThread::run()
{
    timer_.start();
    try {
        outcome = poll();
    } catch (const std::exception&) {
        outcome = Outcome::Interrupted;
    }
    timer_.stop();
}

TLayElabPollingThread::Outcome TLayElabPollingThread::poll()
{
    constexpr int pauseMs = 10;
    for (; !isInterruptionRequested(); msleep(pauseMs)) {
        processed.recount();
        failed.recount();
        // Tested before the timer, so that files found in the last pass still win over the time
        // limit.
        if (processed.newFiles() + failed.newFiles() >= quota_)
            return Outcome::QuotaReached;
        if (timer_.isFinished())
            return Outcome::TimeLimit;
    }
    return Outcome::Interrupted;
}

} // namespace torvi

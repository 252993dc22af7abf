#pragma once

#include <QDateTime>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>

#include <atomic>

namespace torvi {

/// Counts whole seconds, and ends at its limit.
class TTimerThread : public QThread {
public:
    explicit TTimerThread(qint64 limitSeconds) : limit_(limitSeconds) {}

    /// Returns once the thread has ended.
    void stop();
    /// Safe on any thread.
    int percentElapsed() const;

private:
    void run() override;

    const qint64 limit_;
    std::atomic<qint64> ticks_ = 0;
    QSemaphore stopRequest_;
};

/// A folder in which the cutting software leaves one file for each order.
class TLayElabPollingDirInfo {
public:
    TLayElabPollingDirInfo() = default;
    /// Takes the initial count.
    explicit TLayElabPollingDirInfo(const QString& folder);

    int newFiles() const { return current_ - initial_; }
    /// Cheap enough to call every few milliseconds, however many files have piled up.
    void recount();

private:
    QString folder_;
    int initial_ = 0;
    int current_ = 0;
    QDateTime modified_;
    QDeadlineTimer countTrusted_;
};

/// Ends when the two folders together hold a new file for each order sent, or at the time limit. Until it has
/// ended, another thread may only ask for `percentElapsed`.
class TLayElabPollingThread : public QThread {
public:
    enum class Outcome { Interrupted = 0, QuotaReached = 1, TimeLimit = 2 };

    TLayElabPollingThread(TLayElabPollingDirInfo processedOrders, TLayElabPollingDirInfo failedOrders,
                          int quota, qint64 limitSeconds);
    ~TLayElabPollingThread() override;

    int percentElapsed() const { return timer_.percentElapsed(); }

    TLayElabPollingDirInfo processed;
    TLayElabPollingDirInfo failed;
    Outcome outcome = Outcome::Interrupted;

private:
    void run() override;
    Outcome poll();

    const int quota_;
    TTimerThread timer_;
};

} // namespace torvi

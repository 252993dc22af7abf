/*
 * Runs a transaction again when it fails by colliding with another. Both loops pass the failure to
 * collisionOf, which looks through nested exceptions for a lock conflict or a duplicate key, and
 * rethrow it when there is none. One loop is bounded by a number of attempts with random pauses
 * between them, the other by a deadline.
 */
#include "platform/firebird/Retry.h"

#include "platform/firebird/DatabaseError.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

namespace torvi::db {
namespace {

/// The collision that the failure is, or that it was reworded from.
std::optional<DatabaseError> collisionOf(const std::exception& failure)
try {
    // Throws the nested cause, if there is one, into the handler below, which recurses: the
    // innermost exception decides.
    std::rethrow_if_nested(failure);
    const auto* error = dynamic_cast<const DatabaseError*>(&failure);
    if (error && (error->isLockConflict() || error->isDuplicateKey()))
        return *error;
    return std::nullopt;
} catch (const std::exception& cause) {
    return collisionOf(cause);
}

} // namespace

void retryOnCollision(const std::function<void()>& work)
{
    // That is at most 49 pauses of 0 to 79 ms, about 1.9 seconds in all on average.
    constexpr int attempts = 50;
    constexpr int longestPauseMs = 80;
    for (int attempt = 1;; ++attempt) {
        try {
            return work();
        } catch (const Error& failure) {
            if (attempt == attempts || !collisionOf(failure))
                throw;
        }
        // Equal pauses would bring the same two together again.
        QThread::msleep(QRandomGenerator::global()->bounded(longestPauseMs));
    }
}

void retryWhileHeld(const std::function<void()>& work, int patienceMs,
                    const std::function<void(const DatabaseError&)>& onCollision)
{
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        try {
            return work();
        } catch (const Error& failure) {
            const std::optional<DatabaseError> collision = collisionOf(failure);
            // The deadline is looked at only after a failure, so the work runs at least once.
            if (!collision || deadline.hasExpired())
                throw;
            onCollision(*collision);
        }
    }
}

} // namespace torvi::db

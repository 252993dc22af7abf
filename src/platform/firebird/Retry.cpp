#include "platform/firebird/Retry.h"

#include "platform/firebird/DatabaseError.h"

#include <QRandomGenerator>
#include <QThread>

namespace torvi::db {
namespace {

bool isCollision(const std::exception& failure)
try {
    std::rethrow_if_nested(failure);
    const auto* error = dynamic_cast<const DatabaseError*>(&failure);
    return error && (error->isLockConflict() || error->isDuplicateKey());
} catch (const std::exception& cause) {
    return isCollision(cause);
}

} // namespace

void retryOnCollision(const std::function<void()>& work)
{
    constexpr int attempts = 50;
    constexpr int longestPauseMs = 80;
    for (int attempt = 1;; ++attempt) {
        try {
            return work();
        } catch (const Error& failure) {
            if (attempt == attempts || !isCollision(failure))
                throw;
        }
        // Equal pauses would bring the same two together again.
        QThread::msleep(QRandomGenerator::global()->bounded(longestPauseMs));
    }
}

} // namespace torvi::db

#pragma once

#include "platform/Error.h"

namespace torvi::net {

/// A transfer that failed. When the server refused it, the text holds the server's reply.
class TransferError : public Error {
public:
    explicit TransferError(const QString& message, bool timedOut = false)
        : Error(message), timedOut_(timedOut)
    {
    }

    bool timedOut() const { return timedOut_; }

private:
    bool timedOut_;
};

} // namespace torvi::net

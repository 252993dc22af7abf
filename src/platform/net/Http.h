#pragma once

#include "platform/net/TransferError.h"

#include <QByteArrayList>

namespace torvi::net {

struct HttpRequest {
    QString address; ///< Host and path, without a scheme.
    QString server;  ///< When set, the request goes to this "host" or "host:port", whatever the address says.
    QByteArrayList headers;
};

struct HttpAnswer {
    QByteArray headers;
    QByteArray body;
};

/// Follows a page that has moved, a few times at most. Throws a TransferError, also for an answer that is not
/// the whole page itself.
HttpAnswer httpGet(const HttpRequest& request);

} // namespace torvi::net

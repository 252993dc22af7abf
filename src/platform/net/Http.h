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

/// Throws a TransferError, for a status of 400 or above too.
HttpAnswer httpGet(const HttpRequest& request);

} // namespace torvi::net

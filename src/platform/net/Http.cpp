#include "platform/net/Http.h"

#include "platform/net/Curl.h"

#include <QUrl>

namespace torvi::net {

HttpAnswer httpGet(const HttpRequest& request)
{
    Curl curl("http");
    curl.newRequest(QUrl("http://" + request.address).toEncoded());
    curl.set(CURLOPT_FAILONERROR, 1L);
    curl.setList(CURLOPT_HTTPHEADER, request.headers);
    if (!request.server.isEmpty())
        curl.setList(CURLOPT_CONNECT_TO, {"::" + request.server.toUtf8()});
    const QByteArray body = curl.perform();
    return {curl.replies(), body};
}

} // namespace torvi::net

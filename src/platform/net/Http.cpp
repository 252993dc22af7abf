#include "platform/net/Http.h"

#include "platform/net/Curl.h"
#include "platform/text/Windows1252.h"

#include <QUrl>

namespace torvi::net {
namespace {

/// A moved page is followed this far, so that a loop ends.
constexpr long mostRedirects = 5;

/// The headers of the last answer, after those of the redirects that led to it.
QByteArray lastAnswerOf(const QByteArray& replies)
{
    const qsizetype start = replies.lastIndexOf("\nHTTP/");
    return start < 0 ? replies : replies.mid(start + 1);
}

} // namespace

HttpAnswer httpGet(const HttpRequest& request)
{
    Curl curl("http");
    curl.newRequest(QUrl("http://" + request.address).toEncoded());
    curl.set(CURLOPT_FAILONERROR, 1L);
    curl.set(CURLOPT_FOLLOWLOCATION, 1L);
    curl.set(CURLOPT_MAXREDIRS, mostRedirects);
    curl.setList(CURLOPT_HTTPHEADER, request.headers);
    if (!request.server.isEmpty())
        curl.setList(CURLOPT_CONNECT_TO, {"::" + request.server.toUtf8()});
    const QByteArray body = curl.perform();
    const QByteArray headers = lastAnswerOf(curl.replies());
    // A redirect without an address to follow, or any answer that is not the page itself, holds no page.
    long status = 0;
    curl_easy_getinfo(curl.handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2)
        throw TransferError("Il server ha risposto: " +
                            text::fromWindows1252(headers.left(headers.indexOf('\n')).trimmed()));
    return {headers, body};
}

} // namespace torvi::net

/*
 * Carries out one blocking libcurl request at a time and collects its body, the server's replies
 * and the text of a failure. The order is newRequest(), then set(), setList() or setUpload(), then
 * perform(), because newRequest() resets all options. While perform() runs, libcurl calls the
 * static functions below, which find their buffer or their object through the data pointer set
 * beside them.
 */
#include "platform/net/Curl.h"

#include "platform/net/TransferError.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/Actions.h"

namespace torvi::net {
namespace {

constexpr long silenceSeconds = 60;
// FTP and HTTP agree here: codes from 400 up are refusals.
constexpr long firstRefusalCode = 400;

} // namespace

Curl::Curl(const char* protocol) : protocol_(protocol)
{
    if (!handle_)
        throw TransferError("Impossibile inizializzare i trasferimenti di rete");
}

void Curl::newRequest(const QByteArray& url)
{
    // The reset keeps live connections. It comes before the lists are freed, since the old options
    // still point to them.
    curl_easy_reset(handle());
    lists_.clear();
    set(CURLOPT_URL, url.constData());
    set(CURLOPT_PROTOCOLS_STR, protocol_);
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L); // signals are the host's
    set(CURLOPT_CONNECTTIMEOUT, silenceSeconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, silenceSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, silenceSeconds);
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &body_);
    set(CURLOPT_HEADERFUNCTION, receive);
    set(CURLOPT_HEADERDATA, &replies_);
    set(CURLOPT_VERBOSE, 1L);
    set(CURLOPT_DEBUGFUNCTION, observe);
    set(CURLOPT_DEBUGDATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, wait);
    set(CURLOPT_XFERINFODATA, this);
}

void Curl::setList(CURLoption option, const QByteArrayList& lines)
{
    curl_slist* list = nullptr;
    for (const QByteArray& line : lines)
        list = curl_slist_append(list, line.constData());
    // libcurl copies strings but not lists, so this one has to live until the next newRequest().
    // Without lines the list is null.
    lists_.emplace_back(list, curl_slist_free_all);
    set(option, list);
}

void Curl::setUpload(const QByteArray& content)
{
    upload_ = content;
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(content.size()));
    set(CURLOPT_READFUNCTION, send);
    set(CURLOPT_READDATA, this);
}

QByteArray Curl::perform()
{
    body_.clear();
    replies_.clear();
    // Giving up through shouldGiveUp yields a different code from a timeout, so timedOut() is
    // false for it.
    if (const CURLcode outcome = curl_easy_perform(handle()); outcome != CURLE_OK)
        throw TransferError(failureText(outcome), outcome == CURLE_OPERATION_TIMEDOUT);
    return std::exchange(body_, {});
}

QString Curl::failureText(CURLcode outcome) const
{
    long code = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    if (code >= firstRefusalCode) {
        const QByteArrayList lines = replies_.split('\n');
        // Backwards, so that the latest reply wins: after a redirect, "HTTP/1.1 404 Not Found" is
        // met before the older "HTTP/1.1 302 Found". An FTP reply is found by its code, as in "550
        // No such file".
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (line->startsWith(QByteArray::number(code)) || line->startsWith("HTTP/"))
                return "Il server ha risposto: " + text::fromWindows1252(line->trimmed());
        }
    }
    if (outcome == CURLE_TOO_MANY_REDIRECTS)
        return "Trasferimento non riuscito: il server rimanda da un indirizzo all'altro senza arrivare a una pagina";
    return QString("Trasferimento non riuscito: ") + curl_easy_strerror(outcome);
}

size_t Curl::receive(char* bytes, size_t, size_t size, void* target)
{
    static_cast<QByteArray*>(target)->append(bytes, size);
    // Any other count would make libcurl abort the transfer.
    return size;
}

size_t Curl::send(char* bytes, size_t, size_t size, void* self)
{
    QByteArray& unsent = static_cast<Curl*>(self)->upload_;
    // An upload of 100 bytes through a buffer of 64 gives 64, then 36; a further call would give
    // 0, which means the end.
    const size_t count = std::min<size_t>(size, unsent.size());
    std::copy_n(unsent.constData(), count, bytes);
    unsent.remove(0, count);
    return count;
}

int Curl::observe(CURL*, curl_infotype kind, char* bytes, size_t size, void* self)
{
    // libcurl calls this only while CURLOPT_VERBOSE is on. Over FTP, this kind of data is a
    // command with its line end, which is trimmed off.
    if (kind == CURLINFO_HEADER_OUT && static_cast<Curl*>(self)->onCommand)
        static_cast<Curl*>(self)->onCommand(QByteArray(bytes, size).trimmed());
    return 0;
}

int Curl::wait(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    ui::keepPainting();
    const auto& shouldGiveUp = static_cast<Curl*>(self)->shouldGiveUp;
    // Anything but 0 makes libcurl end the transfer, and perform() then throws.
    return shouldGiveUp && shouldGiveUp() ? 1 : 0;
}

} // namespace torvi::net

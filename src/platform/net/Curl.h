#pragma once

#include <QByteArrayList>
#include <QString>

#include <curl/curl.h>

#include <functional>
#include <memory>

namespace torvi::net {

/// One libcurl handle, which keeps its connection from one request to the next. Internal to this folder.
class Curl {
public:
    /// The handle speaks that protocol alone, whatever an address says.
    explicit Curl(const char* protocol);
    Q_DISABLE_COPY_MOVE(Curl)

    /// Forgets the options of the last request.
    void newRequest(const QByteArray& url);
    template <typename T>
    void set(CURLoption option, T value)
    {
        curl_easy_setopt(handle(), option, value);
    }
    void setList(CURLoption option, const QByteArrayList& lines);
    void setUpload(const QByteArray& content);
    /// Returns the body, or throws a TransferError. Windows are painted meanwhile.
    QByteArray perform();

    CURL* handle() const { return handle_.get(); }
    /// All that the server said before the body, in the last request.
    const QByteArray& replies() const { return replies_; }

    /// Gets each command as it is sent.
    std::function<void(const QByteArray&)> onCommand;
    /// Asked while a request is waiting.
    std::function<bool()> shouldGiveUp;

private:
    static size_t receive(char* bytes, size_t, size_t size, void* target);
    static size_t send(char* bytes, size_t, size_t size, void* self);
    static int observe(CURL*, curl_infotype kind, char* bytes, size_t size, void* self);
    static int wait(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    QString failureText(CURLcode outcome) const;

    const char* protocol_;
    QByteArray body_, replies_, upload_;
    std::vector<std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>> lists_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace torvi::net

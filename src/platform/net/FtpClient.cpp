/*
 * Runs an FTP session as a series of libcurl requests over one handle. The constructor logs in and
 * learns the home folder; after that folder_ records where the session is, and newRequest() writes
 * it into each address. Transfers name a file in that folder, while commands such as DELE ride on
 * a request that only changes to it. Listings also settle the encoding in which later names are
 * sent.
 */
#include "platform/net/FtpClient.h"

#include "platform/files/Paths.h"
#include "platform/net/Curl.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace torvi::net {
namespace {

bool isOneLine(const QString& text)
{
    // Carriage return and line feed would end an FTP command; the other characters below the space
    // are refused with them.
    return std::ranges::none_of(text, [](QChar character) { return character < u' '; });
}

[[noreturn]] void refuse(const QString& name)
{
    throw TransferError(text::format("Nome remoto \"%s\" non valido", name.simplified()));
}

const QString& safeName(const QString& name)
{
    if (!isSafeRemoteName(name))
        refuse(name);
    return name;
}

QString asFolder(const QString& path)
{
    // cleanPath() resolves ".." and drops a final slash, except the root's: "/a/b/../c/" becomes
    // "/a/c" and then "/a/c/", while "/" stays as it is.
    const QString clean = QDir::cleanPath(path);
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

} // namespace

bool isSafeRemoteName(const QString& name)
{
    return files::isPlainName(name) && isOneLine(name);
}

FtpClient::FtpClient(FtpAccount account, Trace trace, const ConnectLimits& limits)
    : account_(std::move(account)), curl_(std::make_unique<Curl>("ftp"))
{
    if (!isOneLine(account_.user) || !isOneLine(account_.password))
        throw TransferError("Impostazioni FTP errate");
    if (trace) {
        curl_->onCommand = [trace](const QByteArray& command) {
            trace(command.startsWith("PASS") ? "PASS ********" : QString::fromUtf8(command));
        };
    }
    if (limits.toReach.count() > 0) {
        curl_->shouldGiveUp = [this, deadline = QDeadlineTimer(limits.toReach)] {
            // This time is 0 until the connection stands, so the deadline covers reaching the
            // server but not the login.
            curl_off_t reachedAfter = 0;
            curl_easy_getinfo(curl_->handle(), CURLINFO_CONNECT_TIME_T, &reachedAfter);
            return reachedAfter == 0 && deadline.hasExpired();
        };
    }
    // Without a folder the address has an empty path, so the session stays in the login folder,
    // which is read below.
    newRequest({});
    curl_->set(CURLOPT_NOBODY, 1L);
    // Limits the whole request; with 0 only the limits on silence from Curl::newRequest() hold.
    curl_->set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.toLogIn.count()));
    curl_->perform();
    // The connect time starts from 0 again with later requests, and the expired deadline would
    // abort them.
    curl_->shouldGiveUp = {};

    const char* home = nullptr;
    curl_easy_getinfo(curl_->handle(), CURLINFO_FTP_ENTRY_PATH, &home);
    // The home is null when the server named none. One that does not begin with '/' is replaced by
    // the root.
    folder_ = asFolder(home && *home == '/' ? home : "/");
}

FtpClient::~FtpClient()
{
    // Closing the handle can still send QUIT, which would otherwise reach the trace.
    curl_->onCommand = {};
}

QByteArray FtpClient::encoded(const QString& text) const
{
    if (!isOneLine(text))
        refuse(text);
    return namesAreUtf8_ ? text.toUtf8() : text::toWindows1252(text);
}

// Each request names its folder in full: after a silent reconnection, nothing can act on the home folder.
void FtpClient::newRequest(const QString& folder, const QString& name)
{
    QUrl server("ftp:");
    server.setAuthority(account_.server.trimmed());
    if (!server.isValid() || server.host().isEmpty())
        throw TransferError("Impostazioni FTP errate");
    // The slash added here, before the folder's own, makes the path absolute: "/pub/" and "a
    // b.txt" give "//pub/a%20b.txt", for which libcurl sends a single CWD to "/pub".
    curl_->newRequest(server.toEncoded() + '/' + encoded(folder + name).toPercentEncoding("/"));
    curl_->set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_->set(CURLOPT_USERNAME, account_.user.toUtf8().constData());
    curl_->set(CURLOPT_PASSWORD, account_.password.toUtf8().constData());
    // Active mode, from the default address; without this option libcurl uses passive mode.
    if (!account_.passive)
        curl_->set(CURLOPT_FTPPORT, "-");
}

void FtpClient::changeFolder(const QString& path)
{
    const QString slashed = QString(path).replace(u'\\', u'/');
    // From "/a/b/", the path "..\c" becomes "/a/b/../c" and so "/a/c/".
    const QString target = asFolder(slashed.startsWith(u'/') ? slashed : folder_ + slashed);
    newRequest(target);
    curl_->set(CURLOPT_NOBODY, 1L);
    curl_->perform();
    // Set only after the server has accepted the folder; a refusal throws and leaves the old one.
    folder_ = target;
}

void FtpClient::command(const char* verb, const QString& argument)
{
    newRequest(folder_);
    curl_->set(CURLOPT_NOBODY, 1L);
    // POSTQUOTE runs after the change to folder_, so a relative argument counts from there; QUOTE
    // would run before it.
    curl_->setList(CURLOPT_POSTQUOTE, {verb + (' ' + encoded(argument))});
    curl_->perform();
}

QStringList FtpClient::listing(bool namesOnly)
{
    newRequest(folder_);
    curl_->set(CURLOPT_DIRLISTONLY, namesOnly ? 1L : 0L);
    const QByteArray bytes = curl_->perform();
    // Once false, this stays false: encoded() then also uses Windows-1252, so that a listed name
    // goes back in the encoding it came in.
    namesAreUtf8_ = namesAreUtf8_ && bytes.isValidUtf8();
    const QString lines = namesAreUtf8_ ? QString::fromUtf8(bytes) : text::fromWindows1252(bytes);
    return QString(lines).replace("\r\n", "\n").split(u'\n', Qt::SkipEmptyParts);
}

QStringList FtpClient::names()
{
    QStringList found = listing(true);
    found.removeIf([](const QString& name) { return name == u"." || name == u".."; });
    return found;
}

// Only the long listing tells folders from files, and its form is the server's own: these are the Unix and
// the Windows one. With any other, every entry counts as a file.
QStringList FtpClient::fileNames()
{
    // The name is everything after the time or year, or after <DIR>, so spaces inside it are kept.
    static const QRegularExpression folderLine(
        R"(^(?:d.*?\s[A-Za-z]{3}\s+\d{1,2}\s+(?:\d{1,2}:\d{2}|\d{4})\s|\S+\s+\S+\s+<DIR>\s+)(.+)$)");
    QStringList found = names();
    if (!found.isEmpty()) {
        for (const QString& line : listing(false)) {
            if (const auto match = folderLine.match(line); match.hasMatch())
                found.removeOne(match.captured(1));
        }
    }
    return found;
}

QByteArray FtpClient::download(const QString& name)
{
    newRequest(folder_, safeName(name));
    return curl_->perform();
}

RemoteFile FtpClient::describe(const QString& name)
{
    newRequest(folder_, safeName(name));
    // With no body wanted, libcurl asks for the size and time and leaves the content on the
    // server.
    curl_->set(CURLOPT_NOBODY, 1L);
    curl_->set(CURLOPT_FILETIME, 1L);
    curl_->perform();
    curl_off_t size = -1, modified = -1;
    curl_easy_getinfo(curl_->handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    curl_easy_getinfo(curl_->handle(), CURLINFO_FILETIME_T, &modified);
    return {.size = size, .modified = modified >= 0 ? QDateTime::fromSecsSinceEpoch(modified) : QDateTime()};
}

void FtpClient::upload(const QString& name, const QByteArray& content)
{
    newRequest(folder_, safeName(name));
    // Has to follow newRequest(), whose reset would undo the upload options.
    curl_->setUpload(content);
    curl_->perform();
}

void FtpClient::removeFile(const QString& name)
{
    command("DELE", safeName(name));
}

} // namespace torvi::net

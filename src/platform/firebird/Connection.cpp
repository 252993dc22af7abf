/*
 * Opens, creates and closes Firebird attachments, and lets other threads watch them. The settings
 * pass through a translation of the name and a parameter block into the client library's call, and
 * the handle it fills lives in a shared Attachment. A Connection shares ownership of it, while a
 * ConnectionWatch has only a weak pointer and does not keep it alive. The client library is
 * prepared before each attach or create.
 */
#include "platform/firebird/Connection.h"

#include "platform/Error.h"
#include "platform/files/Paths.h"
#include "platform/firebird/Client.h"

#include <QFileInfo>
#include <QtEndian>

namespace torvi::db {
namespace {

// A version byte, then entries of a tag, a one-byte length and the value: the timeout of 10 is
// written as its tag, 4, then 10 0 0 0.
class ParameterBlock {
public:
    explicit ParameterBlock(const ConnectionSettings& settings)
    {
        // Declares the database name and the block's strings to be UTF-8, which is why they are
        // all encoded that way.
        add(isc_dpb_utf8_filename, QByteArray());
        add(isc_dpb_lc_ctype, "WIN1252");
        add(isc_dpb_sql_dialect, SQL_DIALECT_V6);
        add(isc_dpb_connect_timeout, 10);
        add(isc_dpb_user_name, settings.user.toUtf8());
        if (!settings.password.isEmpty())
            add(isc_dpb_password, settings.password.toUtf8());
    }

    void add(char tag, const QByteArray& value)
    {
        bytes_.append(tag).append(static_cast<char>(value.left(255).size())).append(value.left(255));
    }

    void add(char tag, qint32 value)
    {
        QByteArray encoded(sizeof value, '\0');
        qToLittleEndian(value, encoded.data());
        add(tag, encoded);
    }

    short size() const { return static_cast<short>(bytes_.size()); }
    const char* data() const { return bytes_.constData(); }

private:
    QByteArray bytes_{1, isc_dpb_version1};
};

/// This client has no named pipes: the same server is reached over TCP.
QString overTcp(QString database)
{
    // In \\srv\C:\db.fdb the server ends at 5, which gives srv:C:\db.fdb. The search starts at 2
    // to pass the leading pair.
    if (const qsizetype serverEnd = database.indexOf(u'\\', 2); database.startsWith(u"\\\\") && serverEnd > 0)
        database = database.sliced(2, serverEnd - 2) + u':' + database.sliced(serverEnd + 1);
    return database;
}

bool isServedName(const QString& database)
{
    // A path from the root is local even when it holds a colon.
    return database.contains(u':') && !database.startsWith(u'/');
}

QByteArray nativeName(const QString& name)
{
    QString database = overTcp(name);
    if (!isServedName(database))
        return QFileInfo(files::resolve(database)).absoluteFilePath().toUtf8();
    // srv:/data\db.fdb gets forward slashes throughout, while srv:C:\db.fdb stays as it is.
    if (database.sliced(database.indexOf(u':')).startsWith(u":/"))
        database.replace(u'\\', u'/');
    return database.toUtf8();
}

} // namespace

void Connection::open(const ConnectionSettings& settings)
{
    close();
    client::prepare();
    const ParameterBlock parameters(settings);
    // Local until the attach succeeds: after a failure nothing is open, and settings_ still holds
    // the earlier values.
    auto attachment = std::make_shared<client::Attachment>();
    client::Status status;
    isc_attach_database(status, 0, nativeName(settings.database), &attachment->handle, parameters.size(),
                        parameters.data());
    status.check();
    settings_ = settings;
    attachment_ = std::move(attachment);
}

void Connection::create(const ConnectionSettings& settings, int pageSize)
{
    close();
    client::prepare();
    ParameterBlock parameters(settings);
    parameters.add(isc_dpb_overwrite, 0);
    parameters.add(isc_dpb_page_size, pageSize);
    parameters.add(isc_dpb_set_db_charset, "WIN1252");
    client::Attachment created;
    client::Status status;
    isc_create_database(status, 0, nativeName(settings.database), &created.handle, parameters.size(),
                        parameters.data(), 0);
    status.check();
    // The creating attachment is let go, so that the one kept is made by open, which also stores
    // the settings.
    created.detach();
    open(settings);
}

bool Connection::isServed() const
{
    return isServedName(overTcp(settings_.database));
}

qint64 Connection::id() const
{
    if (!attachment_)
        throw Error("Il database non è connesso");
    if (attachment_->id != 0)
        return attachment_->id;
    const char item = isc_info_attachment_id;
    char answer[16] = {};
    client::Status status;
    isc_database_info(status, &attachment_->handle, 1, &item, sizeof answer, answer);
    status.check();
    // The item, its length in two bytes, and the number in as many.
    const short length = static_cast<short>(isc_vax_integer(answer + 1, 2));
    attachment_->id = isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(answer + 3), length);
    return attachment_->id;
}

ConnectionWatch Connection::watch() const
{
    ConnectionWatch watch;
    watch.attachment_ = attachment_;
    return watch;
}

void ConnectionWatch::sever() const
{
    // The locked pointer keeps the attachment alive through the call, even if its connection
    // closes meanwhile.
    if (const std::shared_ptr<client::Attachment> held = attachment_.lock())
        held->sever();
}

bool ConnectionWatch::hasEnded() const
{
    const std::shared_ptr<client::Attachment> held = attachment_.lock();
    // A watch taken from a connection that was not open counts as ended too.
    return !held || held->hasEnded();
}

void Connection::close()
{
    // The member is emptied first, so isOpen is already false while the detach runs.
    if (attachment_)
        std::exchange(attachment_, nullptr)->detach();
}

} // namespace torvi::db

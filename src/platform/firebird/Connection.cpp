#include "platform/firebird/Connection.h"

#include "platform/Error.h"
#include "platform/files/Paths.h"
#include "platform/firebird/Client.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <mutex>
#include <set>

namespace torvi::db {
namespace {

class ParameterBlock {
public:
    explicit ParameterBlock(const ConnectionSettings& settings)
    {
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
    if (const qsizetype serverEnd = database.indexOf(u'\\', 2); database.startsWith(u"\\\\") && serverEnd > 0)
        database = database.sliced(2, serverEnd - 2) + u':' + database.sliced(serverEnd + 1);
    return database;
}

bool isServedName(const QString& database)
{
    return database.contains(u':') && !database.startsWith(u'/');
}

QByteArray nativeName(const QString& name)
{
    QString database = overTcp(name);
    if (!isServedName(database))
        return QFileInfo(files::resolve(database)).absoluteFilePath().toUtf8();
    if (database.sliced(database.indexOf(u':')).startsWith(u":/"))
        database.replace(u'\\', u'/');
    return database.toUtf8();
}

/// "server/port:path" names its port; "server:path" the server's usual one.
quint16 portOf(const QString& database)
{
    const QString server = overTcp(database).section(u':', 0, 0);
    return server.contains(u'/') ? server.section(u'/', 1).toUShort() : 3050;
}

using Socket = std::pair<int, quint64>; ///< a number and its inode

/// The inodes of the machine's TCP sockets that are connected to the port, as the kernel lists them.
std::set<quint64> connectedTo(quint16 port)
{
    std::set<quint64> inodes;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        QFile file(table);
        if (!file.open(QFile::ReadOnly))
            continue;
        file.readLine(); // the heading
        // "sl local_address rem_address st ... uid timeout inode", the addresses as hexadecimal
        // "ADDRESS:PORT".
        for (QByteArray line; !(line = file.readLine()).isEmpty();) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 9 && fields[2].split(':').value(1).toUShort(nullptr, 16) == port)
                inodes.insert(fields[9].toULongLong());
        }
    }
    return inodes;
}

/// The sockets of the process that are connected to the port, read from the names of its files alone, so
/// that no other thread's file is touched.
std::set<Socket> socketsTo(quint16 port)
{
    const std::set<quint64> connected = connectedTo(port);
    std::set<Socket> sockets;
    for (const QFileInfo& file : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System)) {
        const QString target = file.symLinkTarget().section(u'/', -1);
        if (!target.startsWith(u"socket:["))
            continue;
        const quint64 inode = target.sliced(8).chopped(1).toULongLong();
        if (connected.contains(inode))
            sockets.emplace(file.fileName().toInt(), inode);
    }
    return sockets;
}

/// Attaches, and learns the socket of a connection through a server: the one that the attach opened.
/// Attaches are taken one at a time for that.
void attach(const ConnectionSettings& settings, client::Attachment& attachment)
{
    const ParameterBlock parameters(settings);
    client::Status status;
    if (!isServedName(overTcp(settings.database))) {
        isc_attach_database(status, 0, nativeName(settings.database), &attachment.handle, parameters.size(),
                            parameters.data());
        status.check();
        return;
    }
    static std::mutex attaching;
    const std::scoped_lock lock(attaching);
    const quint16 port = portOf(settings.database);
    const std::set<Socket> before = socketsTo(port);
    isc_attach_database(status, 0, nativeName(settings.database), &attachment.handle, parameters.size(),
                        parameters.data());
    status.check();
    std::vector<Socket> opened;
    std::ranges::set_difference(socketsTo(port), before, std::back_inserter(opened));
    if (opened.size() == 1)
        attachment.socket = opened.front();
}

} // namespace

void Connection::open(const ConnectionSettings& settings)
{
    close();
    client::prepare();
    auto attachment = std::make_shared<client::Attachment>();
    attach(settings, *attachment);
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
    if (const std::shared_ptr<client::Attachment> held = attachment_.lock())
        held->sever();
}

bool ConnectionWatch::hasEnded() const
{
    const std::shared_ptr<client::Attachment> held = attachment_.lock();
    return !held || held->hasEnded();
}

void Connection::close()
{
    if (attachment_)
        std::exchange(attachment_, nullptr)->detach();
}

} // namespace torvi::db

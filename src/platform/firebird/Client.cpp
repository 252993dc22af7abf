/*
 * Wraps the Firebird client library: it turns failed calls into `DatabaseError`, ends transactions
 * and connections in the right order, and prepares the process for the library. After a call,
 * `Status::check` reads the status vector and throws with a cause that callers can act on. Each
 * `Snapshot` enters its transaction handle in its `Attachment`, so that `detach` can roll back
 * what is still open. `handleMutex` lets another thread sever a connection in use. `prepare` has
 * to come before the library's first use.
 */
#include "platform/firebird/Client.h"

#include "platform/firebird/DatabaseError.h"
#include "platform/text/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace torvi::db::client {
namespace {

constexpr char endedByServer[] =
    "Il server del database ha chiuso la connessione: il lavoro non ancora salvato è stato annullato.";

constexpr ISC_STATUS serverLost[] = {isc_network_error, isc_net_read_err, isc_net_write_err};

constexpr ISC_STATUS refusals[] = {isc_arith_except,     isc_convert_error,     isc_not_valid,
                                   isc_check_constraint, isc_foreign_key,       isc_transliteration_failed,
                                   isc_malformed_string, isc_string_truncation, isc_numeric_out_of_range};
constexpr int noRoom[] = {ENOSPC, EDQUOT, EFBIG};
// A server's own errors of the operating system reach a remote client as text alone.
constexpr const char* noRoomTexts[] = {"No space left on device", "Disk quota exceeded", "File too large"};

bool isOutOfRoom(const ISC_STATUS* vector, const QString& text)
{
    bool isWriteError = false;
    // The vector is a row of tags, each with one value, except that `isc_arg_cstring` has two, a
    // length and an address. A wrong step would read values as tags.
    for (; *vector != isc_arg_end; vector += *vector == isc_arg_cstring ? 3 : 2) {
        // An error of this machine's own system comes as its number, which needs no look at the
        // text.
        if (*vector == isc_arg_unix && std::ranges::count(noRoom, static_cast<int>(vector[1])) > 0)
            return true;
        if (*vector == isc_arg_gds && (vector[1] == isc_io_error || vector[1] == isc_io_write_err))
            isWriteError = true;
    }
    // The words count only beside an input or output error, so a message that merely quotes them
    // is not taken for a full disk.
    return isWriteError &&
           std::ranges::any_of(noRoomTexts, [&](const char* room) { return text.contains(room); });
}

DatabaseError::Cause causeOf(const ISC_STATUS* vector)
{
    DatabaseError::Cause cause = DatabaseError::Cause::Other;
    for (; *vector != isc_arg_end; vector += *vector == isc_arg_cstring ? 3 : 2) {
        if (*vector != isc_arg_gds)
            continue;
        // A refusal is only remembered, since a later code may tell more: a refusal followed by
        // `isc_no_dup` ends as `DuplicateKey`.
        if (std::ranges::count(refusals, vector[1]) > 0)
            cause = DatabaseError::Cause::Refused;
        switch (vector[1]) {
        case isc_deadlock:
        case isc_lock_conflict:
        case isc_lock_timeout:
        case isc_update_conflict:
            return DatabaseError::Cause::LockConflict;
        case isc_no_dup:
        case isc_unique_key_violation:
            return DatabaseError::Cause::DuplicateKey;
        case isc_already_opened:
            return DatabaseError::Cause::InUse;
        }
    }
    return cause;
}

std::optional<qint64> concurrentTransactionOf(const ISC_STATUS* vector)
{
    for (; *vector != isc_arg_end; vector += *vector == isc_arg_cstring ? 3 : 2) {
        if (vector[0] != isc_arg_gds || vector[1] != isc_concurrent_transaction)
            continue;
        // A server sends the number as text.
        bool isNumber = vector[2] == isc_arg_number;
        // The two elements after the code are the tag and value of its argument. For a text,
        // `toLongLong` sets `isNumber` only if it is a number; otherwise the search goes on.
        const qint64 number = vector[2] == isc_arg_string
                                  ? QByteArray(reinterpret_cast<const char*>(vector[3])).toLongLong(&isNumber)
                                  : vector[3];
        if (isNumber)
            return number;
    }
    return std::nullopt;
}

QString textOf(const ISC_STATUS* vector)
{
    QStringList lines;
    char line[1024];
    // Each call writes one message and moves `vector` on to the next, until it returns 0.
    while (fb_interpret(line, sizeof line, &vector) > 0)
        lines << text::fromWindows1252(QByteArrayView(static_cast<const char*>(line)));
    return lines.join(u'\n');
}

// The result of the creation does not matter, as the folder may be there from an earlier run. What
// counts is the state afterwards: `lstat` does not follow links, so a link of that name fails the
// test, as does another user's folder.
bool isOwnFolder(const QByteArray& path)
{
    ::mkdir(path, 0700);
    struct stat status {};
    return ::lstat(path, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

void chooseLockFolder()
{
    // The engine opens a database file exclusively, so processes with different lock folders cannot
    // corrupt one: the second is refused.
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    // The temporary folder is shared, so the user's number gives each user a separate lock folder.
    QByteArray folder =
        QFile::encodeName(QDir::tempPath()) + "/torvirobo-locks-" + QByteArray::number(::geteuid());
    if (!isOwnFolder(folder)) {
        const QString cache =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/torvirobo-locks";
        QDir().mkpath(cache);
        folder = QFile::encodeName(cache);
    }
    qputenv("FIREBIRD_LOCK", folder);
}

// At its first call the library catches SIGINT and SIGTERM, on which it would close every database and leave
// the host running without them. A process that simply dies loses no committed work.
void startWithoutSignals()
{
    // The host's own handling of both signals is saved, the library is made to start at once, and
    // the saved handling is put back over what it installed.
    struct sigaction interrupt {
    }, terminate{};
    ::sigaction(SIGINT, nullptr, &interrupt);
    ::sigaction(SIGTERM, nullptr, &terminate);
    isc_db_handle none = 0;
    isc_attach_database(Status(), 0, "/", &none, 0, nullptr); // fails, once the library has started
    ::sigaction(SIGINT, &interrupt, nullptr);
    ::sigaction(SIGTERM, &terminate, nullptr);
}

} // namespace

void Status::check(const QString& sql) const
{
    // A first code of 0 means success, even if warnings follow it.
    if (vector_[0] != isc_arg_gds || vector_[1] == 0)
        return;
    QString message = textOf(vector_);
    // The order decides: a full disk comes before all else, and a lost server counts only as the
    // first code of the vector. `causeOf` looks at the remaining codes.
    const auto cause = isOutOfRoom(vector_, message)                    ? DatabaseError::Cause::DiskFull
                       : std::ranges::count(serverLost, vector_[1]) > 0 ? DatabaseError::Cause::ServerLost
                                                                        : causeOf(vector_);
    if (cause == DatabaseError::Cause::DiskFull)
        message.prepend("Il disco del database è pieno: non c'è spazio per scrivere.\n");
    else if (cause == DatabaseError::Cause::LockConflict)
        message.prepend("I dati sono in uso da parte di un altro utente.\n");
    else if (cause == DatabaseError::Cause::ServerLost)
        message.prepend("Il server del database non è raggiungibile.\n");
    else if (vector_[1] == isc_att_shutdown)
        message.prepend(endedByServer + QString(u'\n'));
    throw DatabaseError(message, cause, sql, concurrentTransactionOf(vector_));
}

void Attachment::detach()
{
    Status status;
    // Transactions must end before the detach. Each handle is set to 0 even if its rollback fails,
    // so that the `Snapshot` that owns it does not roll back again on a closed connection.
    for (isc_tr_handle* transaction : transactions) {
        if (*transaction)
            isc_rollback_transaction(status, transaction);
        *transaction = 0;
    }
    // A severer may still cut the detach short while it waits for the server.
    isc_db_handle detached = handle;
    // Runs on a copy and without the lock: if it were held, `sever` would wait for the very call
    // that it should cut short. `handle` keeps its value until the call is over, so `sever` can
    // still use it.
    isc_detach_database(status, &detached);
    const std::scoped_lock lock(handleMutex);
    handle = 0;
}

void Attachment::sever()
{
    // While this is held, `detach` cannot set the handle to 0 between the test and the cancel.
    const std::scoped_lock lock(handleMutex);
    if (!handle)
        return;
    // Set before the cancel, so that the flag is already there when the interrupted call returns
    // and `checkNotSevered` asks for it.
    isSevered = true;
    isc_db_handle severed = handle;
    fb_cancel_operation(Status(), &severed, fb_cancel_abort);
}

void Attachment::checkNotSevered() const
{
    // Another workstation ended this connection on the server, which this end has been told.
    if (isSevered)
        throw DatabaseError(endedByServer, DatabaseError::Cause::Other, {});
}

bool Attachment::hasEnded()
{
    const std::scoped_lock lock(handleMutex);
    return !handle || isSevered;
}

Snapshot::Snapshot(std::shared_ptr<Attachment> on, const QByteArray& parameters) : attachment(std::move(on))
{
    Status status;
    isc_start_transaction(status, &handle, 1, &attachment->handle, static_cast<int>(parameters.size()),
                          parameters.constData());
    status.check();
    // Entered only once the transaction has started. If the check throws, the destructor does not
    // run, and the set would keep the address of a handle that is gone.
    attachment->transactions.insert(&handle);
}

Snapshot::~Snapshot()
{
    // The handle is 0 if the transaction has already ended, as after `detach`. Otherwise, work
    // that was not committed is undone here.
    if (handle)
        isc_rollback_transaction(Status(), &handle);
    attachment->transactions.erase(&handle);
}

void prepare()
{
    static std::once_flag once;
    // Threads that arrive during the first call wait until it has finished.
    std::call_once(once, [] {
        // The lock folder comes first, because the next step starts the library, which takes the
        // folder from the environment.
        chooseLockFolder();
        startWithoutSignals();
    });
}

} // namespace torvi::db::client

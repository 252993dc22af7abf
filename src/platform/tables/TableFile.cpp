/*
 * Keeps a dataset's table in an SQLite file. Opening builds a Store, which locks the whole file
 * before it opens the database, then reads the field descriptions and loads the rows at once.
 * fetchRow hands these out, while inserts, changes and deletions go straight to the file, where
 * the rowid finds the row. Values pass through toStored on their way in, and rows through
 * fromStored on their way out. Creating, deleting or emptying a closed table takes an exclusive
 * lock, so it fails while anybody else has the file open.
 */
#include "platform/tables/TableFile.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace torvi::db {
namespace {

constexpr qint64 millisecondsPerDay = 86'400'000;

// A file holds two tables: FIELDS describes the fields, and ROWS has one column for each, C0, C1 and so on.

QString columnName(qsizetype index)
{
    return u'C' + QString::number(index);
}

QString columnList(qsizetype count, const QString& suffix = {})
{
    QStringList names;
    for (qsizetype index = 0; index < count; ++index)
        names << columnName(index) + suffix;
    return names.join(", ");
}

/// Dates and times are stored as numbers that sort as they do.
Value toStored(const Value& value)
{
    if (const auto* date = value.as<QDate>())
        return date->toJulianDay();
    if (const auto* time = value.as<QTime>())
        return time->msecsSinceStartOfDay();
    // 2000-01-01 is Julian day 2451545, so 06:00 on it is stored as 2451545 * 86400000 + 21600000
    // = 211813509600000.
    if (const auto* stamp = value.as<QDateTime>())
        return stamp->date().toJulianDay() * millisecondsPerDay + stamp->time().msecsSinceStartOfDay();
    return value;
}

// Undoes toStored by the field's type, since a stored number alone does not tell a date from a
// quantity. Nulls and whatever is not a whole number come back as they are.
Value fromStored(const Value& value, FieldType type)
{
    const auto* number = value.as<qint64>();
    if (!number)
        return value;
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(*number % millisecondsPerDay));
    switch (type) {
    case FieldType::Date:
        return QDate::fromJulianDay(*number);
    case FieldType::Time:
        return time;
    case FieldType::Timestamp:
        return text::wallClock(QDate::fromJulianDay(*number / millisecondsPerDay), time);
    default:
        return value;
    }
}

// Positions count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which it must, as the
// UTF-8 text is a temporary that ends with the call.
void bindValue(sqlite3_stmt* statement, int position, const Value& value)
{
    if (value.isNull())
        sqlite3_bind_null(statement, position);
    else if (const auto* whole = value.as<qint64>())
        sqlite3_bind_int64(statement, position, *whole);
    else if (value.isFractional())
        sqlite3_bind_double(statement, position, value.number());
    else if (const auto* bytes = value.as<QByteArray>())
        sqlite3_bind_blob64(statement, position, bytes->constData(), bytes->size(), SQLITE_TRANSIENT);
    else
        sqlite3_bind_text(statement, position, value.text().toUtf8(), -1, SQLITE_TRANSIENT);
}

// The columns are declared without a type, so SQLite keeps each value in the class in which it was
// bound, and that class decides here.
Value read(sqlite3_stmt* statement, int column)
{
    const auto content = [&] {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    };
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(content());
    case SQLITE_BLOB:
        return content();
    default:
        return {};
    }
}

/// Our own lock of a whole file, beside SQLite's record locks. Closing any descriptor of a file drops every
/// record lock that the process holds on it, so a descriptor of ours is closed only when no other table of
/// this process has the file open; until then it is kept aside, unlocked.
class FileLock {
public:
    // Does not wait: a conflicting lock throws at once. An flock belongs to the opened descriptor,
    // so two tables of one process exclude each other just as two processes do.
    FileLock(const QString& path, bool exclusive) : path_(path)
    {
        descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat status = {};
        if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0) {
            if (descriptor_ >= 0)
                ::close(descriptor_);
            throw Error(text::format("Impossibile aprire la tabella \"%s\"", path));
        }
        file_ = {status.st_dev, status.st_ino};
        size_ = status.st_size;
        const std::scoped_lock guard(mutex());
        // Counted before the lock is tried, so that a refusal can go through release like any
        // other closing.
        ++open()[file_].users;
        if (::flock(descriptor_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            release();
            throw Error(text::format("La tabella \"%s\" è in uso", path));
        }
    }

    // Unlocks explicitly, because release may keep the descriptor open and the lock would stay
    // with it.
    ~FileLock()
    {
        ::flock(descriptor_, LOCK_UN);
        const std::scoped_lock guard(mutex());
        release();
    }

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    const QString& path() const { return path_; }

    /// The first bytes of the file, as it was when locked.
    QByteArray head(qint64 count) const
    {
        QByteArray bytes(std::min(count, size_), Qt::Uninitialized);
        const ssize_t read = ::pread(descriptor_, bytes.data(), bytes.size(), 0);
        bytes.truncate(std::max<ssize_t>(read, 0));
        return bytes;
    }

    qint64 size() const { return size_; }

private:
    using FileId = std::pair<dev_t, ino_t>;
    struct Users {
        int users = 0;
        std::vector<int> idle; ///< Descriptors of closed tables, waiting for the last one.
    };

    static std::mutex& mutex()
    {
        static std::mutex instance;
        return instance;
    }

    static std::map<FileId, Users>& open()
    {
        static std::map<FileId, Users> instance;
        return instance;
    }

    /// Under the mutex.
    void release()
    {
        // With two tables on one file, the first to close parks its descriptor here and the second
        // closes both.
        Users& file = open()[file_];
        file.idle.push_back(descriptor_);
        if (--file.users > 0)
            return;
        for (const int descriptor : file.idle)
            ::close(descriptor);
        open().erase(file_);
    }

    QString path_;
    int descriptor_ = -1;
    FileId file_;
    qint64 size_ = 0;
};

} // namespace

/// The open, locked file.
class TableFile::Store {
public:
    // The lock comes first, so that SQLite never opens a file that another holds against us. An
    // empty file passes the test, since SQLite takes it for a new database and createTable starts
    // from one.
    Store(const QString& path, bool exclusive) : lock_(path, exclusive)
    {
        if (lock_.size() > 0 && !lock_.head(16).startsWith("SQLite format 3"))
            throw Error(text::format("Il file \"%s\" non è una tabella in un formato leggibile", path));
        sqlite3* opened = nullptr;
        const int outcome = sqlite3_open_v2(path.toUtf8(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        // Stored before the outcome is tested: a failed open can leave a handle too, which has the
        // message for fail and must be closed.
        database_.reset(opened);
        if (outcome != SQLITE_OK)
            fail();
        sqlite3_busy_timeout(opened, 5000);
    }

    // Runs one statement to its end and returns its rows, if it yields any. Statements are kept by
    // their text, so a repeated insert is compiled once and only its values are bound anew.
    std::vector<Values> run(const QString& sql, const Values& values = {})
    {
        Prepared& statement = prepared_[sql];
        if (!statement) {
            sqlite3_stmt* compiled = nullptr;
            if (sqlite3_prepare_v2(database_.get(), sql.toUtf8(), -1, &compiled, nullptr) != SQLITE_OK)
                fail();
            statement.reset(compiled);
        }
        // Readies the statement for its next use on every way out, exceptions included.
        const auto rewind = qScopeGuard([&] { sqlite3_reset(statement.get()); });
        for (int index = 0; index < std::ssize(values); ++index)
            bindValue(statement.get(), index + 1, toStored(values[index]));

        std::vector<Values> rows;
        int outcome = 0;
        while ((outcome = sqlite3_step(statement.get())) == SQLITE_ROW) {
            Values& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
                row.push_back(read(statement.get(), column));
        }
        if (outcome != SQLITE_DONE)
            fail();
        return rows;
    }

    qint64 lastRowId() const { return sqlite3_last_insert_rowid(database_.get()); }

private:
    template <auto release>
    using Releaser = std::integral_constant<decltype(release), release>;
    using Prepared = std::unique_ptr<sqlite3_stmt, Releaser<sqlite3_finalize>>;

    [[noreturn]] void fail() const
    {
        throw Error(
            text::format("Errore sulla tabella \"%s\": %s", lock_.path(), sqlite3_errmsg(database_.get())));
    }

    // The order matters: members end in reverse, so the statements are finalized before the
    // database closes, which SQLite refuses otherwise, and the lock goes last.
    FileLock lock_;
    std::unique_ptr<sqlite3, Releaser<sqlite3_close>> database_;
    std::map<QString, Prepared> prepared_;
};

TableFile::TableFile(QString folder, QString fileName)
    : DatabaseName(std::move(folder)), TableName(std::move(fileName))
{
}

TableFile::~TableFile() = default;

QString TableFile::path() const
{
    return files::resolve(files::join(DatabaseName, TableName));
}

bool TableFile::exists() const
{
    return TFile::Exists(path());
}

void TableFile::createTable(const Fields& fields, const QStringList& key)
{
    deleteTable();
    files::makeFolders(DatabaseName);
    // Store opens only a file that exists, hence the empty one.
    files::writeAtomically(path(), {});

    Store store(path(), true);
    store.run("begin");
    store.run("create table FIELDS (NAME, TYPE, SIZE, SCALE, REQUIRED, KEY_POSITION)");
    store.run("create table ROWS (" + columnList(std::ssize(fields)) + ")");
    for (const Field& field : fields)
        store.run("insert into FIELDS values (?, ?, ?, ?, ?, null)",
                  {field.name, field.type, field.size, field.scale, field.required});

    QStringList keyColumns;
    for (const QString& name : key) {
        const int index = FieldKey(name).in(fields);
        // KEY_POSITION counts from 0 in the order of the key, rowids from 1. A key of the fields
        // at 2 and 0 marks rows 3 and 1 of FIELDS with 0 and 1, and the index covers C2, C0.
        store.run("update FIELDS set KEY_POSITION = ? where rowid = ?", {keyColumns.size(), index + 1});
        keyColumns << columnName(index);
    }
    if (!key.isEmpty())
        store.run("create unique index ROWS_KEY on ROWS (" + keyColumns.join(", ") + ")");
    store.run("commit");
}

// An open table must use its own store: the temporary one asks for an exclusive lock, which the
// table's own lock would refuse.
void TableFile::emptyTable()
{
    if (store_)
        store_->run("delete from ROWS");
    else
        Store(path(), true).run("delete from ROWS");
    forgetRows();
}

// Closes first, since the table's own lock would refuse the exclusive one. That lock is held while
// the file goes, and a file that Store does not recognize as a table throws instead of being
// deleted.
void TableFile::deleteTable()
{
    close();
    if (!exists())
        return;
    const Store unused(path(), true);
    if (!TFile::Delete(path()))
        throw Error(text::format("Impossibile eliminare la tabella \"%s\"", path()));
}

void TableFile::inBatch(const std::function<void()>& work)
{
    open();
    store_->run("begin");
    try {
        work();
        // Comes before the commit, so that what it writes belongs to the batch.
        post();
        store_->run("commit");
    } catch (...) {
        close(); // which rolls the batch back
        throw;
    }
}

void TableFile::appendEvery(Dataset& source)
{
    inBatch([&] {
        // One row serves for all: each value is assigned anew, so an automatic number put in by
        // insertRow does not pass to the next row.
        StoredRow row{Values(fieldCount())};
        for (; !source.eof(); source.next()) {
            for (int index = 0; index < fieldCount(); ++index)
                row.values[index] = fitted(fields()[index], source.value(index));
            insertRow(row);
        }
    });
    close();
}

Fields TableFile::openSource()
{
    // Held locally until everything has been read: a throw on the way releases the file and leaves
    // store_ as it was.
    auto store = std::make_unique<Store>(path(), Exclusive);
    Fields fields;
    for (const Values& row :
         store->run("select NAME, TYPE, SIZE, SCALE, REQUIRED from FIELDS order by rowid")) {
        fields.push_back({.name = row[0].text(),
                          .type = static_cast<FieldType>(row[1].integer()),
                          .size = row[2].integer(),
                          .scale = row[3].integer(),
                          .required = row[4].integer() != 0});
    }
    QString order;
    for (const Values& key :
         store->run("select rowid - 1 from FIELDS where KEY_POSITION is not null order by KEY_POSITION"))
        order += columnName(key[0].integer()) + " desc, ";
    // Read backwards, so that fetchRow can take rows cheaply from the end. With a key on C1 the
    // order is C1 desc, rowid desc: keys 10, 20, 30 arrive as 30, 20, 10 and are handed out as 10,
    // 20, 30.
    unread_ = store->run(text::format("select %s, rowid from ROWS order by %s rowid desc",
                                      columnList(std::ssize(fields)), order));
    store_ = std::move(store);
    return fields;
}

void TableFile::closeSource() noexcept
{
    unread_.clear();
    store_.reset();
}

// A stored row has one value more than there are fields: the rowid, by which modifyRow and
// deleteRow find it later. row.values must already have room for every field.
bool TableFile::fetchRow(StoredRow& row)
{
    if (unread_.empty())
        return false;
    const Values& stored = unread_.back();
    for (int index = 0; index < fieldCount(); ++index)
        row.values[index] = fromStored(stored[index], fields()[index].type);
    row.id = stored.back().bigInteger();
    unread_.pop_back();
    return true;
}

// A null automatic number becomes the highest one plus 1, so 42 after 41 and 1 in an empty table,
// and is put back into the row for the caller; a given number stays.
void TableFile::insertRow(StoredRow& row)
{
    for (int index = 0; index < fieldCount(); ++index) {
        if (fields()[index].type == FieldType::AutoIncrement && row.values[index].isNull())
            row.values[index] = store_->run(
                text::format("select coalesce(max(%s), 0) + 1 from ROWS", columnName(index)))[0][0];
    }
    store_->run("insert into ROWS values (" + QStringList(fieldCount(), "?").join(", ") + ")", row.values);
    row.id = store_->lastRowId();
}

void TableFile::modifyRow(const StoredRow& old, const StoredRow& row)
{
    // The old id goes last, to the placeholder after those of the fields.
    Values values = row.values;
    values.emplace_back(old.id);
    store_->run("update ROWS set " + columnList(fieldCount(), " = ?") + " where rowid = ?", values);
}

void TableFile::deleteRow(const StoredRow& row)
{
    store_->run("delete from ROWS where rowid = ?", {row.id});
}

} // namespace torvi::db

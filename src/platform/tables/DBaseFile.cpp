/*
 * Turns the rows of a dataset into a dBase table by way of shapelib. writeDBaseFile creates the
 * table in a scratch folder, fill defines a column for each field and then writes the records, and
 * the file is published only once its size shows that everything arrived. The library's file
 * access goes through hooks that gather its writes in memory; as closing the table reports no
 * failure, the size is the check that covers the last block.
 */
#include "platform/tables/DBaseFile.h"

#include "platform/Error.h"
#include "platform/files/Draft.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"

#include <shapefil.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace torvi::db {
namespace {

constexpr int longestName = 10;
constexpr int longestText = 254;
constexpr char windows1252Driver[] = "LDID/3";

/// The library seeks before every record and writes each one alone, which costs a system call or two a
/// record. Here its writes gather in memory, in place, and reach the file a block at a time. The first
/// failure stops every later write, so that the file is cut short rather than holed.
class GatheredFile {
public:
    // Starts from shapelib's defaults, so that the hooks not replaced here keep working. Each
    // SAFile that the library holds is really a GatheredFile, made by FOpen and deleted by FClose.
    static SAHooks hooks()
    {
        SAHooks hooks;
        SASetupDefaultHooks(&hooks);
        hooks.FOpen = [](const char* name, const char* access) {
            const int flags = access[0] == 'r' ? (std::strchr(access, '+') ? O_RDWR : O_RDONLY)
                                               : O_RDWR | O_CREAT | O_TRUNC;
            const int descriptor = ::open(name, flags | O_CLOEXEC, 0666);
            return descriptor < 0 ? nullptr : reinterpret_cast<SAFile>(new GatheredFile(descriptor));
        };
        hooks.FRead = [](void* bytes, SAOffset size, SAOffset count, SAFile file) {
            return of(file).read(static_cast<char*>(bytes), size, count);
        };
        hooks.FWrite = [](void* bytes, SAOffset size, SAOffset count, SAFile file) {
            return of(file).write(static_cast<const char*>(bytes), size * count) ? count : 0;
        };
        hooks.FSeek = [](SAFile file, SAOffset offset, int whence) { return of(file).seek(offset, whence); };
        hooks.FTell = [](SAFile file) { return static_cast<SAOffset>(of(file).position_); };
        hooks.FFlush = [](SAFile file) { return of(file).flush() ? 0 : EOF; };
        hooks.FClose = [](SAFile file) {
            // The pointer deletes the object on either outcome. Setting the descriptor to -1 keeps
            // the destructor from closing it twice; when the flush fails, the destructor closes
            // it.
            std::unique_ptr<GatheredFile> closing(&of(file));
            return closing->flush() && ::close(std::exchange(closing->descriptor_, -1)) == 0 ? 0 : EOF;
        };
        return hooks;
    }

    ~GatheredFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

private:
    explicit GatheredFile(int descriptor) : descriptor_(descriptor) {}
    static GatheredFile& of(SAFile file) { return *reinterpret_cast<GatheredFile*>(file); }

    bool write(const char* bytes, qint64 size)
    {
        constexpr qsizetype blockSize = 1 << 16;
        // Bytes can join the buffer when they start inside it or right at its end. With start_ at
        // 100 and 50 bytes gathered, positions 100 to 150 fit; for another one the buffer is
        // written out and begins anew there.
        if (position_ < start_ || position_ > start_ + gathered_.size()) {
            if (!flush())
                return false;
            start_ = position_;
        }
        // Overwrites what is already gathered and appends the rest: in that example, 30 bytes at
        // position 140 replace 10 and add 20.
        gathered_.replace(position_ - start_, std::min(size, start_ + gathered_.size() - position_), bytes,
                          size);
        position_ += size;
        return gathered_.size() < blockSize || flush();
    }

    SAOffset read(char* bytes, SAOffset size, SAOffset count)
    {
        // The gathered bytes must reach the file first, or the read would miss them.
        if (!flush())
            return 0;
        const ssize_t read = ::pread(descriptor_, bytes, size * count, position_);
        if (read <= 0)
            return 0;
        position_ += read;
        return static_cast<SAOffset>(read) / size;
    }

    SAOffset seek(SAOffset offset, int whence)
    {
        struct stat status = {};
        if (whence == SEEK_END && (!flush() || ::fstat(descriptor_, &status) != 0))
            return -1;
        const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position_ : status.st_size;
        position_ = base + static_cast<qint64>(offset);
        return 0;
    }

    bool flush()
    {
        // pwrite may take only a part, so the loop goes on from there. A step of 0 counts as EIO,
        // since it would otherwise repeat for ever.
        for (qsizetype written = 0; failed_ == 0 && written < gathered_.size();) {
            const ssize_t step = ::pwrite(descriptor_, gathered_.constData() + written,
                                          gathered_.size() - written, start_ + written);
            if (step <= 0)
                failed_ = step < 0 ? errno : EIO;
            written += std::max<ssize_t>(step, 0);
        }
        // Emptied even after a failure; failed_ stays set and makes each later flush, and with it
        // the close, fail too.
        start_ += gathered_.size();
        gathered_.resize(0);
        errno = failed_ ? failed_ : errno;
        return failed_ == 0;
    }

    int descriptor_;
    qint64 position_ = 0;
    qint64 start_ = 0; ///< Where the gathered bytes go.
    QByteArray gathered_;
    int failed_ = 0;
};

struct Column {
    char type;
    int width;
    int decimals = 0;
};

Column columnFor(const Field& field)
{
    // 20 characters hold the longest 64-bit number with its sign, -9223372036854775808.
    if (field.isNumber())
        return {'N', field.isInteger() ? 20 : 28, field.type == FieldType::Float ? 8 : field.scale};
    if (field.isDate())
        return {'D', 8};
    if (field.type == FieldType::Boolean)
        return {'L', 1};
    if (field.type == FieldType::Time)
        return {'C', 8};
    return {'C', field.size > 0 ? std::min(field.size, longestText) : longestText};
}

// Cuts the name to ten characters and, while that is taken in either case, gives up its last ones
// to a number. DESCRIZIONE becomes DESCRIZION, and DESCRIZIONI after it DESCRIZIO1.
QString shortName(const QString& name, const QStringList& taken)
{
    QString candidate = name.left(longestName);
    for (int copy = 1; taken.contains(candidate, Qt::CaseInsensitive); ++copy)
        candidate = name.left(longestName - QString::number(copy).size()) + QString::number(copy);
    return candidate;
}

/// A decimal from the database keeps every digit; a double is rounded to the field's decimals, and what
/// rounds to nothing is written as a plain zero, since readers would show "-0".
QByteArray numberDigits(const Value& value, int decimals)
{
    if (value.as<qint64>())
        return QByteArray::number(value.bigInteger());
    // The digits are taken as they are only when the scales agree; otherwise the value goes
    // through a double. With two decimals, -0.004 gives -0.00 and then 0.00.
    if (const auto* exact = value.as<Decimal>(); exact && exact->scale == decimals)
        return exact->digits();
    QByteArray digits = QByteArray::number(value.number(), 'f', decimals);
    if (digits.startsWith('-') &&
        std::all_of(digits.begin() + 1, digits.end(), [](char c) { return c == '0' || c == '.'; }))
        digits.remove(0, 1);
    return digits;
}

QByteArray stored(const Value& value, const Column& column)
{
    if (value.isNull())
        return " ";
    if (column.type == 'D')
        return value.date().toString(u"yyyyMMdd").toLatin1();
    if (column.type == 'L')
        return value.bigInteger() ? "T" : "F";
    if (column.type == 'C')
        return value.bytes().left(column.width);
    const QByteArray digits = numberDigits(value, column.decimals);
    // The library would cut a number that is too wide and leave a different one, so it is refused
    // here.
    if (digits.size() > column.width)
        throw Error(text::format("Il numero %s è troppo grande per una tabella DBF", value.text()));
    return digits.rightJustified(column.width);
}

/// Returns the size that the file must have, or -1 after a failure.
qint64 fill(DBFInfo* table, Dataset& rows)
{
    QStringList names;
    std::vector<Column> columns;
    for (const Field& field : rows.fields()) {
        names << shortName(field.name, names);
        const Column& column = columns.emplace_back(columnFor(field));
        if (DBFAddNativeFieldType(table, text::toWindows1252(names.back()), column.type, column.width,
                                  column.decimals) < 0)
            return -1;
    }
    // Each record is written as it is read; the header takes the count when the table is closed.
    int count = 0;
    for (; !rows.eof(); rows.next(), ++count) {
        for (int field = 0; field < rows.fieldCount(); ++field) {
            if (!DBFWriteAttributeDirectly(table, count, field,
                                           stored(rows.value(field), columns[field]).data()))
                return -1;
        }
    }
    // A header of 97 bytes and 10 records of 30 make 397; a shorter file has lost something.
    return table->nHeaderLength + qint64{table->nRecordLength} * count;
}

} // namespace

void writeDBaseFile(const QString& path, Dataset& rows)
{
    const files::ScratchFolder scratch(path);
    const QString name = "table.dbf";
    SAHooks hooks = GatheredFile::hooks();
    std::unique_ptr<DBFInfo, decltype(&DBFClose)> table(
        DBFCreateLL(QFile::encodeName(scratch.path(name)), windows1252Driver, &hooks), &DBFClose);
    const qint64 size = table ? fill(table.get(), rows) : -1;
    table.reset(); // writes what is left, and does not tell of a failure
    if (size < 0 || QFileInfo(scratch.path(name)).size() < size)
        files::failWriting(path);
    scratch.publish(name);
}

} // namespace torvi::db

/*
 * Converts between `Value` and the server's types, through descriptors that the client library
 * fills in or reads. A buffer must first describe its prepared statement, which sizes the
 * descriptor and the cells; the descriptor then holds raw pointers into those cells, so they must
 * not move while the library uses them. Text travels as Windows-1252. A blob travels as an id, and
 * its content is read or written by separate calls in the snapshot's transaction.
 */
#include "platform/firebird/Buffers.h"

#include "platform/Error.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/text/Windows1252.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace torvi::db::client {
namespace {

constexpr qint64 julianDayOfEpoch = 2400001; // 17 November 1858
// The server counts time in ten-thousandths of a second, so this is 10, and `toTime` drops what is
// finer than a millisecond.
constexpr int ticksPerMillisecond = ISC_TIME_SECONDS_PRECISION / 1000;
// Also the size of the pieces in which a blob is written. It must fit the short that holds a
// parameter's length.
constexpr qsizetype longestText = 32765;
constexpr short binaryCharacterSet = 1;

int typeOf(const XSQLVAR& variable)
{
    // The lowest bit only tells whether null is allowed, so it is cleared before types are
    // compared.
    return variable.sqltype & ~1;
}

FieldType fieldTypeOf(const XSQLVAR& variable)
{
    // A negative scale marks whole units of a decimal fraction: 12345 with scale -2 is 123.45.
    const auto exact = [&](FieldType whole) { return variable.sqlscale < 0 ? FieldType::Decimal : whole; };
    switch (typeOf(variable)) {
    case SQL_SHORT:
        return exact(FieldType::SmallInt);
    case SQL_LONG:
        return exact(FieldType::Integer);
    case SQL_INT64:
        return exact(FieldType::BigInt);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return FieldType::Float;
    case SQL_TYPE_DATE:
        return FieldType::Date;
    case SQL_TYPE_TIME:
        return FieldType::Time;
    case SQL_TIMESTAMP:
        return FieldType::Timestamp;
    case SQL_BLOB:
        return variable.sqlsubtype == isc_blob_text ? FieldType::Memo : FieldType::Blob;
    case SQL_BOOLEAN:
        return FieldType::Boolean;
    default:
        return FieldType::Text;
    }
}

Field fieldOf(const XSQLVAR& variable)
{
    const FieldType type = fieldTypeOf(variable);
    return {.name = text::fromWindows1252({variable.aliasname, variable.aliasname_length}),
            .type = type,
            .size = type == FieldType::Text ? variable.sqllen : 0,
            .scale = type == FieldType::Decimal ? -variable.sqlscale : 0,
            .required = (variable.sqltype & 1) == 0,
            .table = text::fromWindows1252({variable.relname, variable.relname_length}),
            .column = text::fromWindows1252({variable.sqlname, variable.sqlname_length})};
}

// Tries numbers from 1 until a name is free: three columns called A become A, A1 and A2.
QString uniqueName(const QString& wanted, const Fields& taken)
{
    const QString stem = wanted.isEmpty() ? QString("COLUMN") : wanted;
    QString name = stem;
    for (int copy = 1; indexOf(taken, name) >= 0; ++copy)
        name = stem + QString::number(copy);
    return name;
}

template <typename T>
T load(const char* data)
{
    T value;
    // Copying, unlike a cast of the pointer, needs no alignment of the data.
    std::memcpy(&value, data, sizeof value);
    return value;
}

Value scaled(qint64 units, int scale)
{
    if (scale == 0)
        return units;
    return Decimal{.units = units, .scale = -scale};
}

QDate toDate(ISC_DATE days)
{
    return QDate::fromJulianDay(days + julianDayOfEpoch);
}

QTime toTime(ISC_TIME ticks)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ticks / ticksPerMillisecond));
}

ISC_DATE fromDate(QDate date)
{
    return static_cast<ISC_DATE>(date.toJulianDay() - julianDayOfEpoch);
}

ISC_TIME fromTime(QTime time)
{
    return static_cast<ISC_TIME>(time.msecsSinceStartOfDay()) * ticksPerMillisecond;
}

/// The longest text sent for a column: what an index can still look up, and longer than the column.
qsizetype longestFor(qsizetype columnSize)
{
    constexpr qsizetype longestKey = 900;
    // A column of 20 gives 900 and one of 1000 gives 1003. One of 32765 gives 32765, which is no
    // longer than the column.
    return std::min(longestText, std::max(longestKey, columnSize + 3));
}

/// How many bytes the value goes as, without encoding a text: its code page has a byte for each character.
qsizetype lengthInBytes(const Value& value)
{
    if (const auto* bytes = value.as<QByteArray>())
        return bytes->size();
    if (const auto* text = value.as<QString>())
        return text->size();
    return value.bytes().size();
}

/// A text far longer than its column is shortened to what an index can still look up. It stays too long to be
/// equal to anything, or to be stored.
QByteArray textFor(qsizetype columnSize, const Value& value)
{
    const qsizetype limit = longestFor(columnSize);
    const QByteArray bytes = value.bytes();
    // Here the limit does not exceed the column, so a shortened text would fit it and pass for a
    // real value. It is refused instead.
    if (bytes.size() > limit && limit <= columnSize)
        throw Error("Il testo è troppo lungo");
    return bytes.size() > limit ? bytes.first(limit - 1) + '?' : bytes;
}

QByteArray readBlob(ISC_QUAD id, Snapshot& snapshot)
{
    Status status;
    isc_blob_handle blob = 0;
    isc_open_blob2(status, &snapshot.attachment->handle, &snapshot.handle, &blob, &id, 0, nullptr);
    status.check();
    QByteArray content;
    char segment[16384];
    unsigned short length = 0;
    ISC_STATUS outcome = 0;
    // `isc_segment` means that the segment was longer than the buffer: this part is kept, and the
    // next call brings the rest.
    while ((outcome = isc_get_segment(status, &blob, &length, sizeof segment, segment)) == 0 ||
           outcome == isc_segment)
        content.append(segment, length);
    // Closed with a status of its own, so that `status` still holds the error of the read for the
    // check that follows.
    isc_close_blob(Status(), &blob);
    if (outcome != isc_segstr_eof)
        status.check();
    return content;
}

ISC_QUAD writeBlob(const QByteArray& content, Snapshot& snapshot)
{
    Status status;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    isc_create_blob2(status, &snapshot.attachment->handle, &snapshot.handle, &blob, &id, 0, nullptr);
    status.check();
    // A segment's length is an unsigned short, hence the pieces: 70000 bytes go as 32765, 32765
    // and 4470. Empty content writes no segment and still gets the id of an empty blob, which is
    // not null.
    for (qsizetype at = 0; at < content.size(); at += longestText) {
        const auto length = static_cast<unsigned short>(std::min(longestText, content.size() - at));
        isc_put_segment(status, &blob, length, content.constData() + at);
        status.check();
    }
    isc_close_blob(status, &blob);
    status.check();
    return id;
}

} // namespace

void Descriptor::describeWith(Describe describe, isc_stmt_handle* statement)
{
    // The library reports the full count in `sqld` even when the descriptor has room for fewer. A
    // statement with 40 columns is thus described twice, with room for 16 and then for 40.
    for (short capacity = 16;; capacity = data()->sqld) {
        // Cells of `qint64` give the alignment that the structures need, and the extra one makes
        // up for the division rounding down.
        storage_.assign(XSQLDA_LENGTH(capacity) / sizeof(qint64) + 1, 0);
        data()->version = SQLDA_VERSION1;
        data()->sqln = capacity;
        Status status;
        describe(status, statement, SQLDA_VERSION1, data());
        status.check();
        if (count() <= capacity)
            return;
    }
}

Fields OutputBuffer::describe(isc_stmt_handle* statement)
{
    describeWith(isc_dsql_describe, statement);
    // Both vectors get their final size before the loop, because the descriptor keeps addresses
    // inside them that a later resize could invalidate.
    cells_.resize(count());
    // Until a row is fetched, each column reads as null.
    nulls_.assign(count(), -1);
    Fields fields;
    for (int index = 0; index < count(); ++index) {
        XSQLVAR& column = variable(index);
        Field field = fieldOf(column);
        field.name = uniqueName(field.name, fields);
        fields.push_back(std::move(field));

        // One extra cell makes up for the rounding and the other leaves room for the two-byte
        // length before a varying text. With a length of 15, 17 bytes are needed: one extra cell
        // would give 16, two give 24.
        cells_[index].resize(column.sqllen / sizeof(qint64) + 2);
        column.sqldata = reinterpret_cast<char*>(cells_[index].data());
        column.sqlind = &nulls_[index];
        // Set only after `fieldOf` has read this bit as `required`. From here on a null can be
        // reported through the indicator for each column.
        column.sqltype |= 1;
    }
    return fields;
}

Value OutputBuffer::read(int index, Snapshot& snapshot) const
{
    if (nulls_[index] < 0)
        return {};
    const XSQLVAR& column = variable(index);
    const char* data = column.sqldata;
    switch (typeOf(column)) {
    case SQL_VARYING:
        // A varying text begins with its length as a short, and the characters follow.
        return text::fromWindows1252({data + sizeof(short), load<short>(data)});
    case SQL_TEXT: {
        qsizetype length = column.sqllen;
        // In a binary column a trailing blank is data. In the others it is taken for the padding
        // of a fixed-length text and removed below.
        if (column.sqlsubtype == binaryCharacterSet)
            return QByteArray(data, length);
        while (length > 0 && data[length - 1] == ' ')
            --length;
        return text::fromWindows1252({data, length});
    }
    case SQL_SHORT:
        return scaled(load<qint16>(data), column.sqlscale);
    case SQL_LONG:
        return scaled(load<qint32>(data), column.sqlscale);
    case SQL_INT64:
        return scaled(load<qint64>(data), column.sqlscale);
    case SQL_FLOAT:
        return load<float>(data);
    case SQL_DOUBLE:
        return load<double>(data);
    case SQL_TYPE_DATE:
        return toDate(load<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return toTime(load<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const auto stamp = load<ISC_TIMESTAMP>(data);
        return text::wallClock(toDate(stamp.timestamp_date), toTime(stamp.timestamp_time));
    }
    case SQL_BOOLEAN:
        return *data != 0;
    case SQL_BLOB: {
        const QByteArray content = readBlob(load<ISC_QUAD>(data), snapshot);
        return column.sqlsubtype == isc_blob_text ? Value(text::fromWindows1252(content)) : Value(content);
    }
    default:
        return {};
    }
}

void InputBuffer::describe(isc_stmt_handle* statement)
{
    describeWith(isc_dsql_describe_bind, statement);
    cells_.resize(count());
    nulls_.resize(count());
    declared_.clear();
    for (int index = 0; index < count(); ++index) {
        declared_.push_back(fieldOf(variable(index)));
        // `sqldata` stays unset here: `putBytes` points it at the cell, so each parameter must be
        // written before the statement runs.
        variable(index).sqlind = &nulls_[index];
    }
    // Kept from the first call alone. After a parameter has been cast to a wider type, `declared_`
    // shows the wider size, while the limits for long texts must still follow the original column.
    // One buffer therefore serves one statement, whose parameters keep their order.
    if (uncast_.empty())
        uncast_ = declared_;
}

QString InputBuffer::widerTypeFor(int index, const Value& value) const
{
    const Field& field = declared_[index];
    if (value.isNull())
        return {};
    if (field.type == FieldType::Text && field.size > 0) {
        // As long as what `write` sends, which would fail there if it cannot be sent at all.
        const qsizetype length = std::min(lengthInBytes(value), longestFor(uncast_[index].size));
        // For a column of 20, a text of 50 gives "varchar(50)" and one of 2000 gives
        // "varchar(900)", the length to which `textFor` cuts it.
        return length > field.size ? text::format("varchar(%d)", length) : QString();
    }
    if (field.type != FieldType::SmallInt && field.type != FieldType::Integer)
        return {};
    const double limit = field.type == FieldType::SmallInt ? INT16_MAX : INT32_MAX;
    // 70000 for a small integer exceeds 32767, so the parameter becomes a double, which can hold
    // it.
    return std::abs(value.number()) > limit ? "double precision" : "";
}

// Replaces the described type with that of the content, and leaves the conversion to the declared
// type to the server. Length and address are taken from the cell after the move, and stay valid
// until the next write to this parameter.
void InputBuffer::putBytes(int index, short type, QByteArray content)
{
    XSQLVAR& parameter = variable(index);
    cells_[index] = std::move(content);
    parameter.sqltype = static_cast<short>(type | 1);
    // The described scale belongs to the declared type: if -2 were left here, a whole 5 would
    // count as 0.05.
    parameter.sqlscale = 0;
    parameter.sqllen = static_cast<short>(cells_[index].size());
    parameter.sqldata = cells_[index].data();
}

// The size of `T` becomes the parameter's length, so `T` must be exactly the type that the library
// expects for `type`.
template <typename T>
void InputBuffer::put(int index, short type, const T& content)
{
    putBytes(index, type, QByteArray(reinterpret_cast<const char*>(&content), sizeof content));
}

void InputBuffer::write(int index, const Value& value, Snapshot& snapshot)
{
    const Field& field = declared_[index];
    const QString* written = value.as<QString>();
    const bool holdsText = field.type == FieldType::Text || field.isBlob();
    // An empty text means null for a number, a date or a Boolean, but remains an empty text for a
    // text or a blob.
    nulls_[index] = value.isNull() || (written && written->isEmpty() && !holdsText) ? -1 : 0;
    // The indicator makes the value null, yet the descriptor still gets a type and an address: an
    // empty id for a blob, a blank text for the rest.
    if (nulls_[index] < 0)
        return field.isBlob() ? put(index, SQL_BLOB, ISC_QUAD{}) : putBytes(index, SQL_TEXT, " ");
    switch (field.type) {
    case FieldType::Text:
        return putBytes(index, SQL_TEXT, textFor(uncast_[index].size, value));
    case FieldType::Memo:
    case FieldType::Blob:
        return put(index, SQL_BLOB, writeBlob(value.bytes(), snapshot));
    case FieldType::Date:
        return put(index, SQL_TYPE_DATE, fromDate(value.date()));
    case FieldType::Time:
        return put(index, SQL_TYPE_TIME, fromTime(value.time()));
    case FieldType::Timestamp: {
        const QDateTime stamp = value.dateTime();
        return put(index, SQL_TIMESTAMP, ISC_TIMESTAMP{fromDate(stamp.date()), fromTime(stamp.time())});
    }
    case FieldType::Boolean:
        return put(index, SQL_BOOLEAN, FB_BOOLEAN{value.bigInteger() != 0});
    default:
        // Numbers of each field type end here: a whole value goes as 64 bits, another as a double,
        // and the server fits it to the column.
        if (const auto* whole = value.as<qint64>())
            return put(index, SQL_INT64, *whole);
        // Infinity and NaN, as from an overflow or 0/0, stop here before they reach the server.
        if (!std::isfinite(value.number()))
            throw Error("Il risultato di un calcolo non è un numero");
        return put(index, SQL_DOUBLE, value.number());
    }
}

} // namespace torvi::db::client

/*
 * Converts one database value between the types it may hold, and puts two of them in order. The
 * numeric and date readers try the stored type and its near ones first, then parse what `text()`
 * writes. `integer` narrows `bigInteger`, and `date` falls back on `dateTime`. Null passes through
 * as empty text, which the parsing readers let by before they would throw.
 */
#include "platform/data/Value.h"

#include "platform/Error.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/text/Windows1252.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace torvi::db {
namespace {

template <typename T>
T converted(const std::optional<T>& result, const QString& text, const char* kind)
{
    if (!result)
        throw Error(text::format("\"%s\" non è %s", text, kind));
    return *result;
}

bool isNumber(const Value& value)
{
    return value.as<qint64>() || value.isFractional();
}

bool isDay(const Value& value)
{
    return value.as<QDate>() || value.as<QDateTime>();
}

template <typename T>
int order(const T& left, const T& right)
{
    return left < right ? -1 : right < left ? 1 : 0;
}

} // namespace

// Divides by ten once for each place: units -123400 at scale 4 give -123400 / 10000 = -12.34.
double Decimal::number() const
{
    double divisor = 1;
    for (int place = 0; place < scale; ++place)
        divisor *= 10;
    return static_cast<double>(units) / divisor;
}

QByteArray Decimal::digits() const
{
    // The magnitude of the smallest qint64 has no qint64 of its own.
    const quint64 magnitude = units < 0 ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units);
    char whole[24];
    const auto length = static_cast<qsizetype>(std::to_chars(whole, std::end(whole), magnitude).ptr - whole);
    const qsizetype placed = std::max<qsizetype>(length, scale + 1); // a zero before the point, at least
    QByteArray written;
    written.reserve(placed + 2);
    if (units < 0)
        written += '-';
    // Units 5 at scale 2 are padded to "005", and the point then goes in two characters from the
    // end: "0.05".
    written.append(placed - length, '0').append(whole, length);
    if (scale > 0)
        written.insert(written.size() - scale, '.');
    return written;
}

Value::Value(QDate value)
{
    if (value.isValid())
        content_ = value;
}

Value::Value(QTime value)
{
    if (value.isValid())
        content_ = value;
}

Value::Value(const QDateTime& value)
{
    // Only the date part is tested, so a value that `isValid` refuses for another reason is still
    // kept.
    if (value.date().isValid())
        content_ = value;
}

// Decimals go through `number`, so 1.50 equals 1.5. Any other pair must also hold the same type:
// the integer 5 differs from the double 5.0, though `compare` ranks them as equal.
bool Value::operator==(const Value& other) const
{
    if (as<Decimal>() || other.as<Decimal>())
        return isFractional() && other.isFractional() && number() == other.number();
    return content_ == other.content_;
}

QString Value::text() const
{
    if (const auto* value = as<QString>())
        return *value;
    if (const auto* value = as<qint64>())
        return QString::number(*value);
    if (const auto* value = as<double>())
        return text::number(*value);
    if (const auto* value = as<Decimal>())
        return text::number(value->number());
    if (const auto* value = as<QDate>())
        return text::date(*value);
    if (const auto* value = as<QTime>())
        return text::time(*value);
    if (const auto* value = as<QDateTime>())
        return value->time() == QTime(0, 0) ? text::date(value->date()) : text::dateTime(*value);
    if (const auto* value = as<QByteArray>())
        return text::fromWindows1252(*value);
    return {};
}

int Value::integer() const
{
    const qint64 value = bigInteger();
    if (!std::in_range<int>(value))
        throw Error(text::format("Il numero %d è troppo grande", value));
    return static_cast<int>(value);
}

qint64 Value::bigInteger() const
{
    if (const auto* value = as<qint64>())
        return *value;
    // Rounds to the nearest integer; in the default rounding mode a half goes to the even one, so
    // 2.5 gives 2 and 3.5 gives 4.
    if (isFractional())
        return std::llrint(number());
    const QString written = text().trimmed();
    // Empty text counts as converted and gives 0. A text with decimals, such as "1.5", throws here
    // instead of being rounded like a stored double.
    bool ok = written.isEmpty();
    const qint64 value = ok ? 0 : written.toLongLong(&ok);
    return converted(ok ? std::optional(value) : std::nullopt, written, "un numero intero valido");
}

double Value::number() const
{
    if (const auto* value = as<double>())
        return *value;
    if (const auto* value = as<Decimal>())
        return value->number();
    if (const auto* value = as<qint64>())
        return static_cast<double>(*value);
    const QString written = text().trimmed();
    if (written.isEmpty())
        return 0;
    // What `text()` writes of a double must read back, the tiniest with their exponent.
    return converted(text::parseNumber(QString(written).replace(u'.', u','), text::Exponent::Accepted),
                     written, "un numero valido");
}

QDate Value::date() const
{
    const auto* value = as<QDate>();
    return value ? *value : dateTime().date();
}

QTime Value::time() const
{
    if (const auto* value = as<QTime>())
        return *value;
    // A text is parsed as a time on its own; what is left goes through `dateTime`, so a date gives
    // midnight.
    if (const auto* written = as<QString>(); written && !written->isEmpty())
        return converted(text::parseTime(*written), *written, "un'ora valida");
    return dateTime().time();
}

QDateTime Value::dateTime() const
{
    if (const auto* value = as<QDateTime>())
        return *value;
    if (const auto* value = as<QDate>())
        return text::wallClock(*value, QTime(0, 0));
    const QString written = text();
    return written.isEmpty() ? QDateTime()
                             : converted(text::parseDateTime(written), written, "una data valida");
}

QByteArray Value::bytes() const
{
    const auto* value = as<QByteArray>();
    return value ? *value : text::toWindows1252(text());
}

int compare(const Value& left, const Value& right, Qt::CaseSensitivity sensitivity)
{
    // Passing "is not null" as the thing to order puts null first: false against true gives -1,
    // and two nulls give 0.
    if (left.isNull() || right.isNull())
        return order(!left.isNull(), !right.isNull());
    // Integers are compared as such because a double would round the large ones: 9007199254740993
    // and 9007199254740992 would tie.
    if (left.as<qint64>() && right.as<qint64>())
        return order(left.bigInteger(), right.bigInteger());
    if (isNumber(left) && isNumber(right))
        return order(left.number(), right.number());
    if (left.as<QDate>() && right.as<QDate>())
        return order(left.date(), right.date());
    // A plain date counts as its midnight against a date-time.
    if (isDay(left) && isDay(right))
        return order(left.dateTime(), right.dateTime());
    // Mixed types end up here as text, so the integer 10 comes before the text "9".
    return left.text().compare(right.text(), sensitivity);
}

} // namespace torvi::db

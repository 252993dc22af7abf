#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// The library's own number and date formats. The process locale is the host's and is never consulted.
namespace torvi::text {

/// "1234,5": up to 15 significant digits.
QString number(double value);
/// "1234,50", rounded half away from zero.
QString fixed(double value, int decimals);
/// "1.234,50", rounded half away from zero.
QString grouped(double value, int decimals);

/// "31/12/2024"; empty for a null date.
QString date(QDate value);
/// "08:05:00"
QString time(QTime value);
/// "31/12/2024 08:05:00"
QString dateTime(const QDateTime& value);

/// Whether a number may end in an exponent, as `number` writes the tiniest and the largest ones.
enum class Exponent { Refused, Accepted };
/// Decimal comma; a point is refused, since it may be meant as a thousands separator. What a person types or
/// a customer sends has no exponent: "1e5" would let a slip of the keyboard pass as a hundred thousand.
std::optional<double> parseNumber(QStringView text, Exponent exponent = Exponent::Refused);
std::optional<int> parseInteger(QStringView text);
/// Day/month/year. A two-digit year lies in 1950-2049; without a year, the current one is meant.
std::optional<QDate> parseDate(QStringView text);
std::optional<QTime> parseTime(QStringView text);
/// A date, optionally followed by a blank and a time.
std::optional<QDateTime> parseDateTime(QStringView text);

int fullYear(int twoDigitYear);

/// A moment as a clock on the wall reads it, with no zone, as the database stores its timestamps. It is held
/// in UTC, where every reading exists exactly once: in local time the half hour that the clock skips in
/// spring would be no moment at all.
QDateTime wallClock(QDate day, QTime time);
/// What the local clock read at a real moment, such as a file's time.
QDateTime wallClock(const QDateTime& moment);

} // namespace torvi::text

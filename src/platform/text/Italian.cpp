/*
 * Writes numbers, dates and times in the Italian manner and reads typed ones back. The parsers
 * return nothing rather than a guess, and build on one another: parseDateTime splits its text for
 * parseDate and parseTime. Date and time are joined through wallClock, which labels them UTC
 * whatever the zone, so that they carry the clock's reading unchanged.
 */
#include "platform/text/Italian.h"

#include <QCalendar>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace torvi::text {

QString number(double value)
{
    // QString::number resorts to big-number arithmetic for round amounts, and exports format millions.
    char digits[32];
    // Fifteen digits drop the noise of binary fractions, so 0.1 + 0.2 gives 0,3; longer numbers
    // get an exponent, as 1E+15. The test for 0 takes the sign from a negative zero.
    char* const end =
        std::to_chars(digits, std::end(digits), value == 0 ? 0.0 : value, std::chars_format::general, 15).ptr;
    for (char* at = digits; at != end; ++at)
        *at = *at == '.' ? ',' : *at == 'e' ? 'E' : *at;
    return QString::fromLatin1(digits, end - digits);
}

QString fixed(double value, int decimals)
{
    // A few units of the last binary place lift 2.675, stored as 2.67499..., over the half it stands for.
    const double scale = std::pow(10.0, decimals);
    // 1.005 to two decimals comes to 100.49999999999999 here, is lifted past 100.5, rounds to 101
    // and gives 1,01. From 1e14 on the lift would reach a tenth of a unit, so the value is left
    // alone.
    const double scaled = value * scale;
    const double rounded = std::abs(scaled) < 1e14 ? std::round(scaled * (1 + 1e-15)) / scale : value;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals).replace(u'.', u',');
}

QString grouped(double value, int decimals)
{
    QString result = fixed(value, decimals);
    const qsizetype firstDigit = result.startsWith(u'-') ? 1 : 0;
    const qsizetype units = decimals > 0 ? result.indexOf(u',') : result.size();
    // Goes from right to left, so that the places still to come do not move: 1234567,89 gets its
    // points at 4 and then at 1. Stopping at the first digit keeps -123 from becoming -.123.
    for (qsizetype at = units - 3; at > firstDigit; at -= 3)
        result.insert(at, u'.');
    return result;
}

QString date(QDate value)
{
    if (!value.isValid())
        return {};
    // Written by hand: exports format millions of dates, and QDate::toString parses its pattern each time.
    const auto [year, month, day] = QCalendar().partsFromDate(value);
    const auto digit = [](int of) { return QChar(u'0' + of % 10); };
    const QChar characters[] = {digit(day / 10),    digit(day),        u'/',
                                digit(month / 10),  digit(month),      u'/',
                                digit(year / 1000), digit(year / 100), digit(year / 10),
                                digit(year)};
    return QString(characters, std::size(characters));
}

QString time(QTime value)
{
    return value.toString(u"HH:mm:ss");
}

QString dateTime(const QDateTime& value)
{
    return value.isValid() ? date(value.date()) + u' ' + time(value.time()) : QString();
}

std::optional<double> parseNumber(QStringView text, Exponent exponent)
{
    text = text.trimmed();
    QStringView digits = text;
    if (exponent == Exponent::Accepted) {
        if (const qsizetype mark = digits.lastIndexOf(u'E', -1, Qt::CaseInsensitive); mark > 0) {
            QStringView power = digits.sliced(mark + 1);
            if (power.startsWith(u'-') || power.startsWith(u'+'))
                power = power.sliced(1);
            if (power.isEmpty() ||
                !std::ranges::all_of(power, [](QChar c) { return c >= u'0' && c <= u'9'; }))
                return std::nullopt;
            digits = digits.first(mark);
        }
    }
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits = digits.sliced(1);
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    if (digits.count(u',') > 1 || !std::ranges::any_of(digits, isDigit) ||
        !std::ranges::all_of(digits,
                             [&](QChar character) { return isDigit(character) || character == u','; }))
        return std::nullopt;
    bool ok = false;
    const double value = text.toString().replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> parseInteger(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// 49 gives 2049 and 50 gives 1950.
int fullYear(int twoDigitYear)
{
    return twoDigitYear + (twoDigitYear >= 50 ? 1900 : 2000);
}

// The year has one, two or four digits, or is left out for the current one. 31/2 fits the form but
// is no date, and gives nothing.
std::optional<QDate> parseDate(QStringView text)
{
    static const QRegularExpression form(R"(^(\d{1,2})/(\d{1,2})(?:/(\d{1,2}|\d{4}))?$)");
    const auto match = form.match(text.trimmed().toString());
    if (!match.hasMatch())
        return std::nullopt;
    const QStringView typedYear = match.capturedView(3);
    const int year = typedYear.isEmpty()     ? QDate::currentDate().year()
                     : typedYear.size() <= 2 ? fullYear(typedYear.toInt())
                                             : typedYear.toInt();
    const QDate value(year, match.capturedView(2).toInt(), match.capturedView(1).toInt());
    return value.isValid() ? std::optional(value) : std::nullopt;
}

std::optional<QTime> parseTime(QStringView text)
{
    for (const char16_t* pattern : {u"H:m:s", u"H:m"}) {
        if (const QTime value = QTime::fromString(text.trimmed(), QStringView(pattern)); value.isValid())
            return value;
    }
    return std::nullopt;
}

std::optional<QDateTime> parseDateTime(QStringView text)
{
    text = text.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    const auto day = parseDate(blank < 0 ? text : text.first(blank));
    // A date alone means midnight; otherwise parseTime trims the blanks left in front.
    const auto clock = blank < 0 ? QTime(0, 0) : parseTime(text.sliced(blank));
    return day && clock ? std::optional(wallClock(*day, *clock)) : std::nullopt;
}

// UTC has no summer time, so an hour that the local clock skips in spring is kept instead of being
// moved.
QDateTime wallClock(QDate day, QTime time)
{
    return QDateTime(day, time, Qt::UTC);
}

QDateTime wallClock(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    // Day and time are both taken after the conversion, since it can pass midnight.
    const QDateTime local = moment.toLocalTime();
    return wallClock(local.date(), local.time());
}

} // namespace torvi::text

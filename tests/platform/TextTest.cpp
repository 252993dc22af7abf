/*
 * Checks the conversions between values and text: format strings, Italian numbers and dates, the
 * Windows-1252 code page and markup. These are plain functions without a fixture, and several
 * tests pair writing with reading back.
 */
#include "platform/data/Value.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/text/Windows1252.h"
#include "platform/text/Xml.h"
#include "support/Printers.h"

namespace torvi::test {
namespace {

TEST(Text, AValueIsNeverSubstitutedAgain)
{
    // The inserted text itself contains %d and %1, which must stay as they are, and so must the
    // single % at the end.
    EXPECT_EQ(text::format("Bolla \"%s\": %d al 100%", QString("%d%1"), 7), "Bolla \"%d%1\": 7 al 100%");
}

TEST(Text, NumbersAreItalian)
{
    EXPECT_EQ(text::number(0.1 + 0.2), "0,3");
    EXPECT_EQ(text::number(-1.5e-7), "-1,5E-07");
    // The double nearest to 2.675 lies slightly below it, yet the result is rounded up as the
    // decimal digits suggest. A value that rounds to zero loses its minus sign.
    EXPECT_EQ(text::fixed(2.675, 2), "2,68");
    EXPECT_EQ(text::fixed(-0.001, 2), "0,00");
    EXPECT_EQ(text::grouped(-123456.5, 0), "-123.457");
    EXPECT_EQ(text::parseNumber(u" -1,25 "), -1.25);
    EXPECT_EQ(text::parseNumber(u"+,5"), 0.5);
    // "1.000" is refused because the dot could mean thousands or decimals, and exponents need the
    // explicit option.
    for (const QString refused : {"", "1.000", "1,2,3", "nan", "inf", "1 2", "1e5", "2E3", "1,5e2", "-", ","})
        EXPECT_FALSE(text::parseNumber(refused)) << refused;
    // What the system writes of its own numbers reads back, and still nothing else.
    EXPECT_EQ(text::parseNumber(text::number(-1.5e-7), text::Exponent::Accepted), -1.5e-7);
    EXPECT_EQ(db::Value(text::number(2e20)).number(), 2e20);
    for (const QString refused : {"1E", "E5", "1E+", "1,5E-0,7", "1E5E2", "1.5E2"})
        EXPECT_FALSE(text::parseNumber(refused, text::Exponent::Accepted)) << refused;
}

TEST(Text, DatesAreDayMonthYear)
{
    // Two-digit years fall in either century: 85 is 1985, while 03 is 2003.
    EXPECT_EQ(text::parseDate(u"1/2/85"), QDate(1985, 2, 1));
    EXPECT_EQ(text::dateTime(*text::parseDateTime(u"01/02/03 4:05")), "01/02/2003 04:05:00");
    for (const QString refused : {"31/02/2020", "2020-01-01", "01/01/202", "01/01/"})
        EXPECT_FALSE(text::parseDate(refused)) << refused;
}

TEST(Text, EveryWindows1252ByteSurvivesARoundTrip)
{
    QByteArray bytes(256, '\0');
    // Fills in 0 to 255, including the bytes to which Windows-1252 assigns no character.
    std::iota(bytes.begin(), bytes.end(), 0);
    EXPECT_EQ(text::toWindows1252(text::fromWindows1252(bytes)), bytes);
    EXPECT_EQ(text::toWindows1252(u"€´Ÿλ"), "\x80\xB4\x9F?");
}

TEST(Text, MarkupReferencesWhatTheCodePageLacks)
{
    // U+0094 is a control character, whereas the byte 94 is a quotation mark, so it becomes a
    // reference. So does CR, which an XML parser would otherwise turn into LF. A character beyond
    // 16 bits gives one reference, not two.
    EXPECT_EQ(text::toWindows1252Markup(u"<a b=\"€ ₭\">\u0094é 𝄞\r\n</a>"),
              "<a b=\"\x80 &#8365;\">&#148;\xE9 &#119070;&#13;\n</a>");
}

} // namespace
} // namespace torvi::test

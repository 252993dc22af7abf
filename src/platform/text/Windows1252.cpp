/*
 * Converts between Windows-1252 bytes and UTF-16, one unit at a time. Both directions share one
 * table of the 32 special characters, where a position plus 0x80 is the byte; all other bytes
 * equal their code.
 */
#include "platform/text/Windows1252.h"

#include <string_view>

namespace torvi::text {
namespace {

// The code page is Latin-1 but for these 32 bytes. Its five unassigned ones stand for themselves.
constexpr char16_t firstSpecial = 0x80;
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// A missing or extra character would shift the bytes after it.
static_assert(specials.size() == 32);

bool isSpecial(char16_t code)
{
    return code >= firstSpecial && code < firstSpecial + specials.size();
}

// The euro sign is at index 0 and becomes 0x80. U+0080 itself is not in the table and becomes '?'.
char encode(char16_t code)
{
    if (code <= 0xFF && !isSpecial(code))
        return static_cast<char>(code);
    const auto index = specials.find(code);
    return index == specials.npos ? '?' : static_cast<char>(firstSpecial + index);
}

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Where `char` is signed, 0xE9 would otherwise widen to 0xFFE9.
        const char16_t code = static_cast<unsigned char>(byte);
        *out++ = isSpecial(code) ? specials[code - firstSpecial] : code;
    }
    return text;
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar character : text)
        *out++ = encode(character.unicode());
    return bytes;
}

} // namespace torvi::text

/*
 * Decodes bytes one by one, the lower half as ASCII and the upper through a table.
 */
#include "platform/text/CodePage850.h"

namespace torvi::text {

QString fromCodePage850(QByteArrayView bytes)
{
    constexpr char16_t upperHalf[] =
        u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
        u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
    constexpr int half = 128;
    QString text;
    text.reserve(bytes.size());
    // Unsigned, or bytes from 128 on could turn negative; 130 gives index 2, é.
    for (const unsigned char byte : bytes)
        text += QChar(byte < half ? char16_t(byte) : upperHalf[byte - half]);
    return text;
}

} // namespace torvi::text

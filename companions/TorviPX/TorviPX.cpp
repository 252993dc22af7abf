// The companion library that looks into the journal for the documents module.

#include "platform/text/Italian.h"
#include "session/OpenSession.h"
#include "warehouse/accounting/Numbering.h"

#include <cstdint>

using namespace torvi;

/// Writes the number that follows the last registration of the day (dd/mm/yyyy; today when null) into a
/// buffer of 12 characters, without a terminator. Returns its length: 0 for an unreadable day or an unknown
/// user.
extern "C" std::int32_t CercaUtltimaOperE(std::int32_t userNumber, const char* day, char* buffer)
{
    const auto date = day ? text::parseDate(QString::fromLatin1(day)) : QDate::currentDate();
    const auto session = date ? openSession(userNumber) : nullptr;
    if (!session)
        return 0;
    const QByteArray number =
        QByteArray::number(accounting::nextRegistrationNumber(session->IBDatabase1, *date));
    std::ranges::copy(number, buffer);
    return static_cast<std::int32_t>(number.size());
}

/*
 * Turns typed text into dates and dates into SQL literals, with two sentinel dates for empty and
 * unreadable input.
 */
#include "session/helpers/Dates.h"

#include "platform/text/Italian.h"

#include <QRegularExpression>

namespace torvi {

QDate StringaInData(const QString& Testo)
{
    return Testo.isEmpty() ? noDate : text::parseDate(Testo).value_or(unreadableDate);
}

bool DataValida(QDate Data)
{
    // Both sentinels are real calendar dates, so isValid alone would accept them.
    return Data.isValid() && Data != noDate && Data != unreadableDate;
}

QString DataInApici(QDate Data)
{
    return u'\'' + Data.toString(u"MM/dd/yyyy") + u'\'';
}

QString InvertiGiornoMeseInSQL(const QString& SQL)
{
    // A second pass swaps the parts back, so run it once per statement.
    static const QRegularExpression dateLiteral(R"('(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})')");
    return QString(SQL).replace(dateLiteral, R"('\2/\1/\3')");
}

} // namespace torvi

#pragma once

#include <QDate>
#include <QString>

namespace torvi {

// Days 0 and -1 of the product family's calendar stand for these.
inline const QDate noDate(1899, 12, 30);
inline const QDate unreadableDate(1899, 12, 29);

/// `noDate` for an empty text, `unreadableDate` for one that is not a date.
QDate StringaInData(const QString& Testo);
bool DataValida(QDate Data);

/// 'mm/dd/yyyy', for a statement that is passed on as text.
QString DataInApici(QDate Data);

/// Swaps day and month in every date literal made of digits: '31/01/2024' becomes '01/31/2024'.
QString InvertiGiornoMeseInSQL(const QString& SQL);

} // namespace torvi

#pragma once

#include "session/TabX.h"

/// Numbers of journal registrations and VAT protocols. Every read sees what is committed at that moment.
namespace torvi::accounting {

struct VatRegister {
    QString kind;
    int number = 0;

    bool operator==(const VatRegister&) const = default;
};

/// Registration numbers restart every day.
int nextRegistrationNumber(db::Connection& database, QDate day);

/// By the setting DataRegistrazione; `shown` is the date that the calling window shows. `noDate` when it
/// depends on the journal and that is empty.
QDateTime proposeRegistrationDate(SessionCell session, const QDateTime& shown);

/// After the highest protocol number of the day's year; of the current year without a day.
int nextProtocolInJournal(db::Connection& database, const VatRegister& vatRegister, QDate day);
/// After the last number that the register records.
int nextProtocolInRegister(db::Connection& database, const VatRegister& vatRegister);

/// Gives the registration the next protocol number of its register and year, and commits the transaction
/// retaining. When another assignment ran meanwhile it numbers again, which may leave a gap but never a
/// double.
int assignProtocol(SessionCell session, int registration, bool updateRegister, db::Transaction& transaction);

/// The digits that begin a document number: 12 of "12/B"; 0 when there are none, or too many.
int leadingProtocol(const QString& documentNumber);

} // namespace torvi::accounting

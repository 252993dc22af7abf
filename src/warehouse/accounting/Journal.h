#pragma once

#include "warehouse/accounting/Reasons.h"

#include <QDate>

#include <vector>

namespace torvi {

/// A journal movement. One with a VAT code has a taxable amount and its VAT; any other, a total.
struct TPNotaMov {
    QString Conto;
    QString DescrizioneConto;
    QString Segno; ///< "D" or "A".
    double Imponibile = 0;
    QString CodiceIva;
    QString DescrizioneIva;
    double Aliquota = 0;
    double Imposta = 0;
    double ImportoTotale = 0;
    QString DescrizioneSupplementare;
};
using TMovimenti = std::vector<TPNotaMov>;

/// The header of a registration, for the callers that edit one.
struct TPNota {
    QDate registrationDate;
    qint32 registrationNumber = 0;
    QString reason, description, furtherDescription, documentNumber;
    QDate documentDate;
    QString vatRegisterKind;
    qint32 vatRegisterNumber = 0;
    QString currency;
    qint16 movementKind = 0;
    qint32 protocolNumber = 0;
    QString invoiceNumber, paymentCode;
    double total = 0, taxable = 0;
    qint16 vatMonth = 0;
    double exchangeRate = 0;
    qint16 vatYear = 0;
    qint32 id = 0, documentId = 0;
    PartyKind party = PartyKind::None;
    QString partyCode;
    qint32 user = 0, status = 0;
};

/// Sums in which debits count as positive and every other movement as negative.
struct TQuadratura {
    double withoutVat = 0;
    double vatOnAccounts = 0; ///< Of the VAT movements that have an account.
    double difference = 0;    ///< The sum of those two; 0 when the movements square.
    QString side;             ///< The side that lacks the difference; empty when there is none.
    double vatMovements = 0;  ///< Taxable amounts plus VAT.
};

namespace accounting {

struct DocumentAmounts {
    double total = 0;
    double taxable = 0;
};

/// The movements that the reason prescribes for a document of that customer or supplier.
TMovimenti movementsFromReason(db::Connection& database, const TCausale& reason, const QString& partyCode,
                               DocumentAmounts amounts);

/// Appends only the reason's typed, taxable and total rows, with their accounts as the reason writes them.
/// The typed amount goes to the first typed row, unless the reason has a counter-entry.
void appendPlainMovements(TMovimenti& movements, const TCausale& reason, DocumentAmounts amounts,
                          double typed);

TMovimenti storedMovements(db::Connection& database, int registration);

TQuadratura square(const TMovimenti& movements);

} // namespace accounting
} // namespace torvi

#pragma once

#include "session/TabX.h"

/// How much of a customer's plafond is used. Everything here reads committed data, and credit notes count
/// negative.
namespace torvi::exemptions {

/// Nothing when the company has none; throws when the setting is not a number.
std::optional<int> exemptionVatCode(TTabXForm& session);

/// The number between double quotes and, when there is one, its date.
QString citation(const QString& number, QDate date);

/// The exempt amounts invoiced in the date's year, up to that date, on the lines that count for the plafond.
double TotalePlafondCumulato(TTabXForm& session, const QString& customer, QDate date);

/// A letter as the tax agency has registered it. Without a date, it is that of the documents that have none.
struct AgencyLetter {
    QString customer;
    QString protocol;
    QDate date;
};

// The exempt amounts under a letter: invoiced, and delivered but not yet invoiced. Nothing when no row has
// one.
std::optional<double> TotalePlafondLettEsFT(TTabXForm& session, const AgencyLetter& letter);
std::optional<double> TotalePlafondLettEsDDT(TTabXForm& session, const AgencyLetter& letter);

enum class PlafondState { Exceeded = -1, NotChecked = 0, Within = 1 };

// Both totals, under the document's letter, against the customer's plafond.
PlafondState CheckSuperoPlafondFT(TTabXForm& session, int invoiceId, bool showNotice);
PlafondState CheckSuperoPlafondDDT(TTabXForm& session, int deliveryNoteId, bool showNotice);

} // namespace torvi::exemptions

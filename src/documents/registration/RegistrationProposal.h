#pragma once

#include "session/TabX.h"

namespace torvi::documents {

struct RegistrationProposal {
    /// After the highest of the invoice's line and year.
    int protocolNumber = 1;
    /// By the user's "PropostaDataRegistrazCarico": with "1" the day the invoice was received, with "2" the
    /// registration date of the last invoice received, otherwise today. Null when the rule finds none.
    QDate date;
    /// From the accounting module when "ModoContabScad" is on, else from the companion library TorviPX.
    /// Nothing when that has no answer; if it failed, the operator has been told.
    std::optional<QString> registrationNumber;
};

/// What to offer the operator before a purchase invoice goes into the accounts. Nothing is reserved.
/// Throws when the invoice does not exist or has no date.
RegistrationProposal proposeRegistration(SessionCell session, int purchaseInvoiceId);

} // namespace torvi::documents

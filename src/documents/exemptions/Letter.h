#pragma once

#include "session/TabX.h"

/// A customer's letter of intent: it exempts purchases from VAT, until a date and up to a plafond. Exempt
/// rows carry the VAT code of the setting CodiceIVAEsenzione; without that setting, nothing is checked.
namespace torvi::exemptions {

/// The setting TestoEsenzione with its placeholders filled; empty for a customer who does not exist.
QString ComponiDicituraLettEs(TTabXForm& session, const QString& customer, const QString& protocol,
                              const QString& protocolDate);

/// The letter's reference and end, the plafond, and how much of it the year has used up to the date.
QString ComponiRiepilogoDatiEs(TTabXForm& session, const QString& customer, QDate date);

struct Verdict {
    enum class Kind {
        Sound = 0,
        Warning = 1, ///< The caller warns the operator.
        Notice = 2,  ///< The document goes on without the exemption.
    };

    Kind kind = Kind::Sound;
    QString message;
};

/// Whether the invoice applies an exemption that it may not, or forgoes one that it should apply.
Verdict CheckEsenzioneIVA(TTabXForm& session, int invoiceId);

/// False when the exempt amount is above the setting MinimoPerBollo and the invoice has no stamp.
bool CheckBolloEsenzioneIVA(TTabXForm& session, int invoiceId);

} // namespace torvi::exemptions

#pragma once

#include "documents/instalments/Scadenza.h"
#include "documents/instalments/Schedules.h"

namespace torvi::instalments {

/// What is owed for a purchase invoice.
struct SupplierDebt {
    int invoiceId = 0;
    DocumentKey invoice;
    QString supplier;
    int paymentCode = 0;
    double total = 0;
    bool isCreditNote = false;
    ArrayOfScadenze instalments;
};

/// The schedule cannot be reached, or refuses an instalment.
class ScheduleUnavailable : public Error {
public:
    using Error::Error;
};

/// Where suppliers' instalments are kept: the table SCADFOR when the setting ModoContabScad is on, otherwise
/// the file SCADFOR.DB. Either way they last only if the session's company transaction is committed through
/// `commit`.
class SupplierSchedule {
public:
    static std::unique_ptr<SupplierSchedule> of(TTabXForm& session);
    virtual ~SupplierSchedule() = default;

    /// How many characters of a document's number it keeps.
    virtual int numberLength() const = 0;
    /// False, with nothing added, when the invoice has instalments already.
    [[nodiscard]] virtual bool add(const SupplierDebt& debt) = 0;
    virtual void commit() = 0;
};

} // namespace torvi::instalments

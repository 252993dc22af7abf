#pragma once

#include "documents/einvoice/model/FTElettroniche.h"
#include "session/TabX.h"

/// What the steps of a composition share. Internal to this folder.
namespace torvi::fte {

/// The settings that more than one line depends on.
struct Options {
    explicit Options(TTabXForm& session);

    bool deliveryNoteReferences;
    bool orderReferences;
    bool orderNumberAsCig;
    bool invoiceReferences;
    bool textRows;
    bool articleCodes;
    bool customerCodeKind;
    bool intentWording;
    bool intentReferences;
    QString legalReferenceColumn; ///< Of CODIVA.
};

/// Another document, as a line names it.
struct Reference {
    bool isComplete() const { return !number.isEmpty() && date.isValid(); }

    QString number;
    QDate date;
};

/// What the header holds for the lines.
struct InvoiceTerms {
    QString notes; ///< Without the tags that the header has taken.
    QString closingText;
    QString articleCodeKind;
    double discountPercent = 0;
    double bankCharges = 0, transport = 0, packing = 0;
    double article15Added = 0, article15Deducted = 0;
    QString article15VatCode;
    int linkedInvoiceId = 0;
    Reference linkedInvoice;
    Reference letterOfIntent;
};

struct Draft {
    /// Adds a line, with the letter of intent when its nature calls for one.
    void addUnderIntent(TFTE_Riga line);
    /// A line without amounts must still carry a VAT: it takes that of the first summary row.
    TFTE_Riga lineWithoutAmounts(const QString& description) const;
    TFTE_Riga textLine(const QString& description) const;

    TTabXForm& session;
    const int invoiceId;
    const QString printSession;
    const Options options{session};
    db::Transaction transaction{session.IBDatabase1, db::mask::serverDefault};
    InvoiceTerms terms;
    TFTE_Documento document;
};

// The steps, in their order
void fillHeader(Draft& draft);
void fillVatSummary(Draft& draft);
void addRowLines(Draft& draft);
void addExtraLines(Draft& draft);
void fillPayments(Draft& draft);

/// A summary row from the columns ALIQUOTA, CLASSSP2017, ESIGIBILITAIVA and RIFERIMENTO of a VAT code.
TFTE_RiepilogoIVA summaryRowOf(const db::Record& vatCode);

} // namespace torvi::fte

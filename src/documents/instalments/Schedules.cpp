/*
 * Answers whether a document has instalments, and whether an invoice's instalments match its
 * total. The existence checks differ in their table and in whether the supplier counts, and share
 * one query. The queries run in new transactions on the session's connection, so a caller that
 * wants its own rows counted must commit them first.
 */
#include "documents/instalments/Schedules.h"

#include "documents/Amounts.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

#include <cmath>

namespace torvi::instalments {
namespace {

bool hasInstalments(TTabXForm& session, const char* table, const DocumentKey& document,
                    const std::optional<QString>& supplier = {})
{
    // A null line is compared as an empty text, so a row without a line matches a document whose
    // line is empty; as null it would match nothing. The supplier narrows the search only when one
    // is passed, even an empty one.
    const QString select =
        text::format("select first 1 1 from %s where DATADOCUMENTO = :date and NUMERODOCUMENTO = :number "
                     "and coalesce(LINEADOCUMENTO, '') in (:line, :noLine)%s",
                     table, supplier ? " and CODICEPERSONA = :supplier" : "");
    return db::Transaction(session.IBDatabase1, db::mask::serverDefault)
        .first(select, {{"date", document.date},
                        {"number", document.number},
                        {"line", document.line},
                        {"noLine", noLine},
                        {"supplier", supplier}})
        .has_value();
}

} // namespace

bool VerificaEsistenzaScadCli(TTabXForm& session, const DocumentKey& document)
{
    return hasInstalments(session, "SCADCLI", document);
}

bool VerificaEsistenzaScadFor(TTabXForm& session, const DocumentKey& document, const QString& supplier)
{
    return hasInstalments(session, "SCADFOR", document, supplier);
}

bool VerificaEsistenzaScadOrdCli(TTabXForm& session, const DocumentKey& document)
{
    return hasInstalments(session, "SCADCLIO", document);
}

bool VerificaEsistenzaScadOrdFor(TTabXForm& session, const DocumentKey& document, const QString& supplier)
{
    return hasInstalments(session, "SCADFORO", document, supplier);
}

bool ValidaTotScadenzeFTE(TTabXForm& session, int invoiceId)
{
    enum Mode { Never = 1, Always = 2 };
    // Any setting other than 1 and 2 leaves the check on for invoices that have instalments.
    const auto mode = text::parseInteger(session.ValoreTabX("FTE_ValidaTotScad"));
    if (mode == Never)
        return true;

    constexpr char select[] = R"(
        select coalesce(F.TOTNETTODAPAGARE, F.TOTALEDOCUMENTO) as DOVUTO, F.SCONTOMAGGIORAZIONE,
               (select sum(S.IMPORTORATA) from SCADCLI S
                where S.DATADOCUMENTO = F.DATADOCUMENTO and S.NUMERODOCUMENTO = F.NDOCUMENTO
                  and S.LINEADOCUMENTO in (nullif(F.LINEA, ''), :noLine)) as RATE
        from FATTURE F where F.ID = :id)";
    db::Transaction committed(session.IBDatabase1, db::mask::serverDefault);
    const auto invoice = committed.first(select, {{"id", invoiceId}, {"noLine", noLine}});
    if (!invoice)
        return true;

    const double adjustment = invoice->number("SCONTOMAGGIORAZIONE");
    // The adjustment carries its own sign: 100 to pay with an adjustment of -5 calls for
    // instalments of 95.
    const double due = invoice->number("DOVUTO") + (std::abs(adjustment) > negligibleAmount ? adjustment : 0);
    const double scheduled = invoice->number("RATE");
    // Unless the setting is 2, a sum not above the tolerance counts as no schedule and passes.
    return (mode != Always && scheduled <= sumTolerance) || std::abs(scheduled - due) <= sumTolerance;
}

} // namespace torvi::instalments

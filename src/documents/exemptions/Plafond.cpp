/*
 * Adds up the exempt amounts that use a customer's plafond and tells whether it is exceeded. There
 * are two measures: TotalePlafondCumulato goes by customer and calendar year, while totalUnder
 * goes by agency letter, whatever the year. checkPlafond adds the invoiced and the delivered
 * totals of a letter and serves both public checks. The queries run in transactions of their own,
 * so a document must be committed before it counts. Rows are recognised as exempt by the code from
 * exemptionVatCode.
 */
#include "documents/exemptions/Plafond.h"

#include "documents/Amounts.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/windows/Notices.h"

namespace torvi::exemptions {
namespace {

/// `sum` is a select, without its where, over the headers H and their rows R.
std::optional<double> totalUnder(TTabXForm& session, const AgencyLetter& letter, const QString& sum)
{
    const auto vatCode = exemptionVatCode(session);
    // A document without a protocol belongs to no letter, so an empty one gives nothing rather
    // than the sum of such documents.
    if (!vatCode || letter.customer.isEmpty() || letter.protocol.isEmpty())
        return std::nullopt;
    // Appended to the caller's select, which must therefore name its tables H and R and have no
    // where of its own. With a plain "=", a null date would match nothing, and the letters without
    // a date would have no total.
    constexpr char ofTheLetter[] = R"(
        where H.CODICECLIENTE = :customer and H.PROTOCOLLOESAGENZIAENTRATE = :protocol
          and H.DATAPROTESAGENZIAENTRATE is not distinct from :date and R.CODIVA = :vat)";
    db::Transaction committed(session.IBDatabase1, db::mask::serverDefault);
    const db::Value total = committed.scalar(sum + ofTheLetter, {{"customer", letter.customer},
                                                                 {"protocol", letter.protocol},
                                                                 {"date", letter.date},
                                                                 {"vat", vatCode}});
    // A sum over no rows is null; it stays distinct from a total of 0, which invoices and credit
    // notes can reach together.
    return total.isNull() ? std::nullopt : std::optional(total.number());
}

void showExcess(const AgencyLetter& letter, double plafond, double invoiced, double delivered)
{
    TSegnalazCorvan2Form notice;
    notice.setText(text::format("Attenzione: PLAFOND SUPERATO\r\r"
                                "Rif. lettera cli.: Protocollo Agenzia Entrate: %s\r"
                                "Plafond: %s\r"
                                "Plafond utilizzato con fatture: %s\r"
                                "Plafond utilizzato con DDT (non fatturati): %s\r",
                                citation(letter.protocol, letter.date), text::grouped(plafond, 2),
                                text::grouped(invoiced, 2), text::grouped(delivered, 2)));
    // The label's font can't be changed in place, so a copy is altered and set again.
    QFont regular = notice.LabelAvviso->font();
    regular.setBold(false);
    notice.LabelAvviso->setFont(regular);
    notice.LabelAvviso->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notice.showModal();
}

// Works on either table because FATTURE and DDT name these columns alike; the ID must belong to
// the table given.
PlafondState checkPlafond(TTabXForm& session, const char* table, int id, bool showNotice)
{
    if (!exemptionVatCode(session))
        return PlafondState::NotChecked;
    // A header without a protocol, or a customer whose plafond is null or 0, gives no row and ends
    // as NotChecked. The table name is formatted in because SQL takes no parameter there; the
    // callers pass literals.
    constexpr char select[] = R"(
        select H.CODICECLIENTE, H.PROTOCOLLOESAGENZIAENTRATE, H.DATAPROTESAGENZIAENTRATE, C.PLAFOND
        from %s H join CLIENTI C on C.CODICE = H.CODICECLIENTE
        where H.ID = :id and H.PROTOCOLLOESAGENZIAENTRATE <> '' and C.PLAFOND <> 0)";
    const auto header = db::Transaction(session.IBDatabase1, db::mask::serverDefault)
                            .first(text::format(select, table), {{"id", id}});
    if (!header)
        return PlafondState::NotChecked;

    const AgencyLetter letter{.customer = header->text("CODICECLIENTE"),
                              .protocol = header->text("PROTOCOLLOESAGENZIAENTRATE"),
                              .date = header->date("DATAPROTESAGENZIAENTRATE")};
    const double plafond = header->number("PLAFOND");
    const double invoiced = TotalePlafondLettEsFT(session, letter).value_or(0);
    const double delivered = TotalePlafondLettEsDDT(session, letter).value_or(0);
    // The document being checked is already in these totals once committed. With 9000 invoiced and
    // 1000 delivered, a plafond of 10000 is still Within.
    if (invoiced + delivered <= plafond + sumTolerance)
        return PlafondState::Within;
    if (showNotice)
        showExcess(letter, plafond, invoiced, delivered);
    return PlafondState::Exceeded;
}

} // namespace

std::optional<int> exemptionVatCode(TTabXForm& session)
{
    const QString setting = session.ValoreTabX("CodiceIVAEsenzione");
    const auto code = text::parseInteger(setting);
    // An empty setting means that there is no exemption code. Text that is not a number throws, so
    // that a typing mistake does not silently turn the checks off.
    if (!code && !setting.isEmpty())
        throw Error(text::format("Il codice IVA di esenzione \"%s\" non è un numero", setting));
    return code;
}

QString citation(const QString& number, QDate date)
{
    return u'"' + number + u'"' + (date.isValid() ? " del " + text::date(date) : QString());
}

double TotalePlafondCumulato(TTabXForm& session, const QString& customer, QDate date)
{
    const auto vatCode = exemptionVatCode(session);
    if (!vatCode)
        return 0;
    // Invoices of 1000 and a credit note of 200 make 800. A type without a mark counts as
    // positive, but a document whose line and type are not in TIPIDOC is left out by the join.
    constexpr char select[] = R"(
        select sum(iif(T.FATTURANOTACREDITO = 'N', -R.IMPORTO, R.IMPORTO))
        from FATTURE F
        join RIGHE R on R.CODICEFATTURA = F.ID
        join LINEE L on L.NOME = F.LINEA
        join TIPIDOC T on T.LINEA = F.LINEA and T.TIPODOCUMENTO = F.TIPODOCUMENTO
        where F.CODICECLIENTE = :customer and F.DATADOCUMENTO between :first and :last
          and R.CODIVA = :vat and L.CONCORREPLAFONDLETTESIVA = 1)";
    // Both ends are included: for 15 May 2024 the period runs from 1 January to 15 May 2024.
    const db::Params values = {
        {"customer", customer}, {"first", QDate(date.year(), 1, 1)}, {"last", date}, {"vat", vatCode}};
    return db::Transaction(session.IBDatabase1, db::mask::serverDefault).scalar(select, values).number();
}

std::optional<double> TotalePlafondLettEsFT(TTabXForm& session, const AgencyLetter& letter)
{
    // The letter alone decides here: unlike the yearly total, there is no period and no condition
    // on the line.
    return totalUnder(session, letter, R"(
        select sum(iif(T.FATTURANOTACREDITO = 'N', -R.IMPORTO, R.IMPORTO))
        from FATTURE H
        join RIGHE R on R.CODICEFATTURA = H.ID
        join TIPIDOC T on T.TIPODOCUMENTO = H.TIPODOCUMENTO)");
}

std::optional<double> TotalePlafondLettEsDDT(TTabXForm& session, const AgencyLetter& letter)
{
    // Notes already invoiced are left out because their amounts count through the invoice; with
    // them, the same goods would use the plafond twice. A null FATTURATO counts as not invoiced.
    return totalUnder(session, letter, R"(
        select sum(R.IMPORTO)
        from DDT H join RIGHEDDT R on R.CODICEDOCUMENTO = H.ID and coalesce(H.FATTURATO, 0) = 0)");
}

PlafondState CheckSuperoPlafondFT(TTabXForm& session, int invoiceId, bool showNotice)
{
    return checkPlafond(session, "FATTURE", invoiceId, showNotice);
}

PlafondState CheckSuperoPlafondDDT(TTabXForm& session, int deliveryNoteId, bool showNotice)
{
    return checkPlafond(session, "DDT", deliveryNoteId, showNotice);
}

} // namespace torvi::exemptions

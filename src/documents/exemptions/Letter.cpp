/*
 * Judges an invoice against its customer's exemption letter and composes the texts that cite the
 * letter. CheckEsenzioneIVA collects the dates, the plafond and the amount used in a Standing,
 * then passes it to judgeExempt or judgeTaxed, depending on whether the invoice has exempt rows.
 * The amount used comes from TotalePlafondCumulato. That check and ComponiRiepilogoDatiEs read in
 * a transaction of their own, while the wording and the stamp check use the session's and so see
 * its uncommitted changes.
 */
#include "documents/exemptions/Letter.h"

#include "documents/Amounts.h"
#include "documents/exemptions/Plafond.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Dates.h"
#include "session/helpers/Numbers.h"

namespace torvi::exemptions {
namespace {

// The letter as it stands on the invoice's date, not on today's.
struct Standing {
    // The end date is itself still covered: with an end of 30 June, an invoice of 30 June passes
    // and one of 1 July does not. An end that DataValida rejects never expires.
    bool isExpired() const { return DataValida(end) && date > end; }

    QDate date, end, protocolDate;
    double plafond = 0, used = 0;
};

Verdict judgeExempt(const Standing& standing)
{
    // Expiry comes first, so an expired letter whose plafond is also used up gives only this
    // message.
    if (standing.isExpired()) {
        return {Verdict::Kind::Warning,
                text::format("L'esenzione IVA non è più applicabile dopo il %s (data fine esenzione)",
                             text::date(standing.end))};
    }
    // The amount used already includes this invoice's committed rows, so it is compared with the
    // whole plafond, not with what was left before. A plafond of 0 sets no limit here.
    if (standing.plafond > 0 && standing.used > standing.plafond + sumTolerance)
        return {Verdict::Kind::Warning,
                "Il plafond disponibile non consente l'applicazione dell'esenzione IVA"};
    return {};
}

Verdict judgeTaxed(const Standing& standing)
{
    // There is no exemption to miss once the letter has expired, has no plafond or has nothing
    // worth using left: 1000 used out of 1000 leaves 0, and taxing is right.
    if (standing.isExpired() || standing.plafond <= 0 || standing.plafond - standing.used <= negligibleAmount)
        return {};
    if (standing.protocolDate.isValid() && standing.date <= standing.protocolDate) {
        return {Verdict::Kind::Notice,
                "Rilevata presenza lettera di esenzione con data successiva alla fattura corrente.\r\n"
                "La procedura proseguirà normalmente ignorando tale esenzione"};
    }
    return {Verdict::Kind::Warning, "Al cliente andrebbe applicata l'esenzione IVA"};
}

QString referenceOf(const db::Record& customer)
{
    // The agency's protocol wins and is cited even without a date. The customer's own letter
    // number is the fallback, and needs its date too.
    if (const QString protocol = customer.text("PROTOCOLLOESAGENZIAENTRATE"); !protocol.isEmpty())
        return "Protocollo Agenzia Entrate " + citation(protocol, customer.date("DATAPROTESAGENZIAENTRATE"));
    if (customer.text("NUMPROTLETTESIVA").isEmpty() || customer.isNull("DATALETTESIVA"))
        return {};
    return "N° " + citation(customer.text("NUMPROTLETTESIVA"), customer.date("DATALETTESIVA"));
}

} // namespace

QString ComponiDicituraLettEs(TTabXForm& session, const QString& customer, const QString& protocol,
                              const QString& protocolDate)
{
    const auto letter = session.IBTransaction1.first(
        "select NUMPROTLETTESIVA, DATALETTESIVA, NUMPROTINTLETTESIVA, DATAREGLETTESIVA "
        "from CLIENTI where CODICE = :customer",
        {{"customer", customer}});
    if (!letter)
        return {};
    // Each replacement works on the result of the one before, so the order matters if an inserted
    // value contains the name of a later placeholder.
    return session.ValoreMTabX("TestoEsenzione")
        .replace("VSDATA", letter->text("DATALETTESIVA"))
        .replace("NSDATA", letter->text("DATAREGLETTESIVA"))
        .replace("VSNR", letter->text("NUMPROTLETTESIVA"))
        .replace("NSNR", letter->text("NUMPROTINTLETTESIVA"))
        .replace("NRPROTAGEN", protocol)
        .replace("DATAPROTAGEN", protocolDate);
}

QString ComponiRiepilogoDatiEs(TTabXForm& session, const QString& customer, QDate date)
{
    // The outer join gives a customer who does not exist a row of nulls.
    constexpr char select[] = R"(
        select NUMPROTLETTESIVA, DATALETTESIVA, PROTOCOLLOESAGENZIAENTRATE, DATAPROTESAGENZIAENTRATE,
               DATAFINEESENZIONE, PLAFOND
        from RDB$DATABASE left join CLIENTI on CODICE = :customer)";
    // Separate from the session's transaction, as in TotalePlafondCumulato, so that the plafond
    // and the amount used both leave out what the session has not committed.
    db::Transaction committed(session.IBDatabase1, db::mask::serverDefault);
    // RDB$DATABASE holds exactly one row, so the query returns a row for any customer and value()
    // does not throw.
    const db::Row letter = committed.first(select, {{"customer", customer}}).value();
    return text::format("Rif. lettera cli.: %s\r"
                        "Fine esenzione: %s\r"
                        "Plafond: %s\r"
                        "Plafond utilizzato con fatture finora emesse nell'anno corrente: %s\r",
                        referenceOf(letter), letter.text("DATAFINEESENZIONE"),
                        text::grouped(letter.number("PLAFOND"), 2),
                        text::grouped(TotalePlafondCumulato(session, customer, date), 2));
}

Verdict CheckEsenzioneIVA(TTabXForm& session, int invoiceId)
{
    const auto vatCode = exemptionVatCode(session);
    if (!vatCode)
        return {};
    // The left join with "is distinct from" keeps an invoice whose type is unknown or unmarked. A
    // credit note, or a line that does not count for the plafond, gives no row and so the Sound
    // verdict.
    constexpr char select[] = R"(
        select F.DATADOCUMENTO, F.CODICECLIENTE, C.PLAFOND, C.DATAFINEESENZIONE, C.DATAPROTESAGENZIAENTRATE,
               (select count(*) from RIGHE R where R.CODICEFATTURA = F.ID and R.CODIVA = :vat) as RIGHEESENTI
        from FATTURE F
        join CLIENTI C on C.CODICE = F.CODICECLIENTE
        join LINEE L on L.NOME = F.LINEA
        left join TIPIDOC T on T.TIPODOCUMENTO = F.TIPODOCUMENTO
        where F.ID = :id and L.CONCORREPLAFONDLETTESIVA = 1 and T.FATTURANOTACREDITO is distinct from 'N')";
    db::Transaction committed(session.IBDatabase1, db::mask::serverDefault);
    const auto invoice = committed.first(select, {{"id", invoiceId}, {"vat", vatCode}});
    if (!invoice)
        return {};

    const QDate date = invoice->date("DATADOCUMENTO");
    // The total stops at the invoice's own date, so invoices dated later do not count against it.
    const Standing standing{.date = date,
                            .end = invoice->date("DATAFINEESENZIONE"),
                            .protocolDate = invoice->date("DATAPROTESAGENZIAENTRATE"),
                            .plafond = invoice->number("PLAFOND"),
                            .used = TotalePlafondCumulato(session, invoice->text("CODICECLIENTE"), date)};
    // A single exempt row is enough to judge the invoice as exempt.
    return invoice->integer("RIGHEESENTI") > 0 ? judgeExempt(standing) : judgeTaxed(standing);
}

bool CheckBolloEsenzioneIVA(TTabXForm& session, int invoiceId)
{
    const auto vatCode = exemptionVatCode(session);
    // A threshold that is unreadable or zero switches the check off.
    const double threshold = text::parseNumber(session.ValoreTabX("MinimoPerBollo")).value_or(0);
    if (!vatCode || threshold == 0)
        return true;
    constexpr char select[] = R"(
        select F.BOLLO,
               (select sum(R.IMPORTO) from RIGHE R where R.CODICEFATTURA = F.ID and R.CODIVA = :vat) as ESENTE
        from FATTURE F where F.ID = :id)";
    const auto invoice = session.IBTransaction1.first(select, {{"id", invoiceId}, {"vat", vatCode}});
    // Both sides are rounded to cents so that tiny errors in the sum do not demand a stamp. An
    // amount equal to the threshold passes: with 50, a sum of 50.001 passes and 50.01 does not.
    return !invoice || invoice->text("BOLLO") == u"Bollo" ||
           Arrotonda(2, invoice->number("ESENTE")) <= Arrotonda(2, threshold);
}

} // namespace torvi::exemptions

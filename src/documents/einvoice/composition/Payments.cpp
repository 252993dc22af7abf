/*
 * Adds one payment to the document for each instalment of the invoice, in order of due date. Bank
 * details go only with bank transfers. The document kind must be known by then, because a credit
 * note is paid to the customer and so takes the customer's bank instead of the one on the
 * instalment.
 */
#include "documents/einvoice/composition/Draft.h"

namespace torvi::fte {
namespace {

constexpr PaymentMethod bankTransfer = PaymentMethod::MP05;

TFTE_RiepilogoPagamenti paymentOf(const db::Record& instalment, bool paidToCustomer)
{
    TFTE_RiepilogoPagamenti payment{
        .CondizioniPagamento = DecodificaCondizioniPagamento(instalment.text("CONDIZIONIPAGAMENTO")),
        .ModalitaPagamento = DecodificaModalitaPagamento(instalment.text("MODALITA")),
        .ImportoPagamento = instalment.number("IMPORTORATA"),
        .DataScadenzaPagamento = instalment.date("DATASCADENZA"),
        .DescrizionePagamento = instalment.text("CODICE") + u' ' + instalment.text("DESCRIZIONE")};
    // For other methods IBAN and bank stay empty, even if the instalment names a bank.
    if (payment.ModalitaPagamento == bankTransfer) {
        payment.IBAN = instalment.text(paidToCustomer ? "IBANCLIENTE" : "IBAN");
        payment.IstitutoFinanziario = instalment.text(paidToCustomer ? "BANCACLIENTE" : "BANCA");
    }
    return payment;
}

} // namespace

void fillPayments(Draft& draft)
{
    // Instalments do not hold the invoice id, so they are matched by date, number and line, with
    // 'NO LINEA' accepted for any line. The method of the instalment goes before that of its
    // payment terms. An instalment whose payment code is not in PAGAMENT is left out.
    constexpr char instalments[] = R"(
        select S.IMPORTORATA, S.DATASCADENZA, coalesce(S.MODALITAPAGAMENTO, P.MODALITAPAGAMENTO) as MODALITA,
               P.CODICE, P.DESCRIZIONE, P.CONDIZIONIPAGAMENTO, B.IBAN, B.DESCRIZIONE as BANCA,
               C.CODICEIBAN as IBANCLIENTE, C.DESCRIZIONEBANCA as BANCACLIENTE
        from FATTURE F
        join SCADCLI S on S.DATADOCUMENTO = F.DATADOCUMENTO and S.NUMERODOCUMENTO = F.NDOCUMENTO
                      and S.LINEADOCUMENTO in (F.LINEA, 'NO LINEA')
        join PAGAMENT P on P.CODICE = S.CODICEPAGAMENTO
        left join BANCHE B on B.CODICE = S.CODICENSBANCA
        left join CLIENTI C on C.CODICE = F.CODICECLIENTE
        where F.ID = :id
        order by S.DATASCADENZA, S.NUMERORATA)";
    const bool isCreditNote = draft.document.TipoDocumento == Kind::TD04;
    for (const db::Record& instalment : draft.transaction.select(instalments, {{"id", draft.invoiceId}}))
        draft.document.AggiungiPagamento(paymentOf(instalment, isCreditNote));
}

} // namespace torvi::fte

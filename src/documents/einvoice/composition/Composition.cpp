/*
 * Composes the electronic invoice step by step in a shared draft, whose document is handed over at
 * the end. The order matters: the VAT summary precedes the lines and the totals, which both read
 * it.
 */
#include "documents/einvoice/composition/Composition.h"

#include "documents/einvoice/composition/Draft.h"
#include "platform/text/Italian.h"
#include "session/helpers/Numbers.h"

namespace torvi::fte {
namespace {

void fillFromSettings(TTabXForm& session, TFTE_Documento& document)
{
    document.QualificaRigheDescr = session.isOn("FTE_QualificaRigheDescr");
    // An empty or unreadable setting counts as 0 and leaves the block on; any other number lifts
    // it.
    document.BloccoNatureObsolete =
        text::parseInteger(session.ValoreTabX("FTE_DisabBloccoNatureObsolete")).value_or(0) == 0;
    document.Trasmittente = {.IdPaese = session.ValoreTabX("FTE_NazioneCedente"),
                             .IdCodice = session.ValoreTabX("FTE_CFCedente"),
                             .Telefono = session.ValoreTabX("FTE_TelefonoCedente"),
                             .Email = session.ValoreTabX("FTE_EmailCedente")};
}

/// Stamp duty and `ScontoMaggiorazione` stay out of the total.
void fillTotals(TTabXForm& session, TFTE_Documento& document)
{
    double total = document.Arrotondamento;
    for (TFTE_RiepilogoIVA& row : document.RiepilogoIVA) {
        // The tax is rounded for each summary row and stored there, not computed on the sum: 10.05
        // at 22% gives 2.211, so 2.21 is stored and 12.26 joins the total.
        row.Imposta = Arrotonda(2, row.ImponibileImporto * row.AliquotaIVA / 100);
        total += row.ImponibileImporto + row.Imposta;
    }
    if (session.isOn("FTE_SottraiRitenuta"))
        total -= document.ImportoRitenuta;
    if (session.isOn("FTE_SottraiEnasarco"))
        total -= document.ImportoEnasarco;
    document.ImportoTotaleDocumento = total;
}

} // namespace

TFTE_Documento ComponiFatturaElettronica(TTabXForm& session, int invoiceId, const QString& printSession)
{
    Draft draft{.session = session, .invoiceId = invoiceId, .printSession = printSession};
    fillFromSettings(session, draft.document);
    fillHeader(draft);
    fillVatSummary(draft);
    addRowLines(draft);
    addExtraLines(draft);
    fillTotals(session, draft.document);
    fillPayments(draft);
    // A member of a local object is not moved implicitly on return, so without the explicit move
    // the document would be copied.
    return std::move(draft.document);
}

} // namespace torvi::fte

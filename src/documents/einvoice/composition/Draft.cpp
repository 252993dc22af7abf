/*
 * Reads the options of a composition and supplies the steps with ready-made lines and summary
 * rows.
 */
#include "documents/einvoice/composition/Draft.h"

#include "platform/text/Italian.h"

namespace torvi::fte {

Options::Options(TTabXForm& session)
    : deliveryNoteReferences(!session.isOn("FTE_DisabilitaExpRifDDT")),
      orderReferences(session.isOn("FTE_AbilitaExpRifOrd")),
      orderNumberAsCig(session.isOn("FTE_AbilitaExpRifOrdCIG")),
      invoiceReferences(session.isOn("FTE_AbilitaExpRifFatt")),
      textRows(!session.isOn("FTE_DisabilitaExpRigheDescr")),
      articleCodes(!session.isOn("FTE_EscludiCodArt")), customerCodeKind(session.isOn("FTE_PersTipoCodArt"))
{
    enum Intent { Both = 0, ReferencesOnly = 1, WordingOnly = 2 };
    // An unreadable setting means both, while a number outside the list, such as 3, turns both
    // off.
    const int intent = text::parseInteger(session.ValoreTabX("FTE_OpzLetteraIntento")).value_or(Both);
    intentWording = intent == Both || intent == WordingOnly;
    intentReferences = intent == Both || intent == ReferencesOnly;

    // An unreadable setting is not equal to 0 here, so it selects the extended description.
    const bool shortReference = text::parseInteger(session.ValoreTabX("FTE_TipoDecodificaIVA")) == 0;
    legalReferenceColumn = shortReference ? "DESCRIZIONERIDOTTA" : "DESCRIZIONEESTESA";
}

void Draft::addUnderIntent(TFTE_Riga line)
{
    // The letter's number and date go only on lines of nature N3.5; others are added unchanged.
    if (options.intentReferences && line.Natura == VatNature::N3_5 &&
        !terms.letterOfIntent.number.isEmpty()) {
        line.ProtocolloIntento = terms.letterOfIntent.number;
        line.DataProtocolloIntento = terms.letterOfIntent.date;
    }
    document.AggiungiRiga(std::move(line));
}

TFTE_Riga Draft::lineWithoutAmounts(const QString& description) const
{
    // Requires a summary with at least one row. Borrowing the rate and nature of the first, say
    // 22%, keeps the line from bringing in a rate that the summary lacks.
    const TFTE_RiepilogoIVA& vat = document.RiepilogoIVA.front();
    return {.Descrizione = description, .AliquotaIVA = vat.AliquotaIVA, .Natura = vat.Natura};
}

TFTE_Riga Draft::textLine(const QString& description) const
{
    TFTE_Riga line = lineWithoutAmounts(description);
    line.RigaDescrittiva = true;
    return line;
}

// Sets no amounts: the taxable amount must be filled in before `fillTotals` derives the tax from
// it. The rate is a percentage, 22 rather than 0.22.
TFTE_RiepilogoIVA summaryRowOf(const db::Record& vatCode)
{
    return {.AliquotaIVA = vatCode.number("ALIQUOTA"),
            .Natura = DecodificaNatura(vatCode.text("CLASSSP2017")),
            .EsigibilitaIVA = DecodificaEsigibilitaIVA(vatCode.text("ESIGIBILITAIVA")),
            .RiferimentoNormativo = vatCode.text("RIFERIMENTO")};
}

} // namespace torvi::fte

/*
 * Adds the invoice lines that come from the header instead of the stored rows: discounts, charges,
 * article 15 amounts, the ENASARCO notice and the free texts. An amount becomes a line and also
 * enters the base of its summary row, so lines and summary change together. The header terms and a
 * summary with at least one row must be in the draft before these steps run. Notices and texts
 * carry no amount and leave the summary alone.
 */
#include "documents/Amounts.h"
#include "documents/einvoice/Texts.h"
#include "documents/einvoice/composition/Draft.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Numbers.h"

#include <cmath>

namespace torvi::fte {
namespace {

struct Charge {
    double InvoiceTerms::*amount;
    const char* articleSetting;
    const char* extensionSetting;
};

constexpr Charge charges[] = {
    {&InvoiceTerms::bankCharges, "FTE_CodArtSpeseBancarie", "FTE_EstArtSpeseBancarie"},
    {&InvoiceTerms::transport, "FTE_CodArtSpeseTrasporto", "FTE_EstArtSpeseTrasporto"},
    {&InvoiceTerms::packing, "FTE_CodArtSpeseImballo", "FTE_EstArtSpeseImballo"},
};

/// A line for an amount of the header, which its summary row takes in.
void addAmount(Draft& draft, const QString& description, double amount, TFTE_RiepilogoIVA& vat)
{
    // The summary was summed from the stored rows alone, so an amount that arises here must enter
    // the base too. Discounts and deductions come in negative and lower it.
    vat.ImponibileImporto += amount;
    draft.addUnderIntent({.Descrizione = description,
                          .Quantita = 1,
                          .PrezzoUnitario = amount,
                          .PrezzoTotale = amount,
                          .AliquotaIVA = vat.AliquotaIVA,
                          .Natura = vat.Natura});
}

void addDiscounts(Draft& draft)
{
    const double percent = draft.terms.discountPercent;
    if (percent <= 0)
        return;
    QString description = draft.session.ValoreTabX("FTE_ScontiInFattura");
    if (description.isEmpty())
        description = "SCONTO INCONDIZIONATO <PERCSCONTO> PERCENTO";
    description.replace("<PERCSCONTO>", text::fixed(percent, 2));
    // Each summary row gets its own discount line, as a line has a single VAT rate. The amount is
    // worked out before addAmount changes the base: 10 percent on 200 gives a line of -20 and
    // leaves 180.
    for (TFTE_RiepilogoIVA& vat : draft.document.RiepilogoIVA)
        addAmount(draft, description, Arrotonda(2, -vat.ImponibileImporto * percent / 100), vat);
}

QString descriptionOf(Draft& draft, const Charge& charge)
{
    constexpr char select[] =
        "select DESCRIZIONE1 from ANAMAG where CODICE = :code and coalesce(ESTENSIONE, '') = :extension";
    const db::Params article = {{"code", draft.session.ValoreTabX(charge.articleSetting)},
                                {"extension", draft.session.ValoreTabX(charge.extensionSetting)}};
    return draft.transaction.scalar(select, article).text();
}

void addCharges(Draft& draft)
{
    auto& summary = draft.document.RiepilogoIVA;
    // Both choices need a summary that is not empty, which fillVatSummary sees to. The first row
    // is the one that had the largest amount when the summary was built.
    TFTE_RiepilogoIVA& vat = draft.session.isOn("CriterioCodIVASpese")
                                 ? *std::ranges::max_element(summary, {}, &TFTE_RiepilogoIVA::AliquotaIVA)
                                 : summary.front();
    for (const Charge& charge : charges) {
        if (const double amount = draft.terms.*charge.amount; amount != 0)
            addAmount(draft, descriptionOf(draft, charge), amount, vat);
    }
}

/// The summary row of the amounts that article 15 of the VAT law leaves untaxed; it is added when missing.
TFTE_RiepilogoIVA& article15Row(Draft& draft)
{
    const QString& ofLine = draft.terms.article15VatCode;
    const QString code = ofLine.isEmpty() ? draft.session.ValoreTabX("FTE_CodIVABollo") : ofLine;
    const QString select = text::format(
        "select ALIQUOTA, CLASSSP2017, ESIGIBILITAIVA, %s as RIFERIMENTO from CODIVA where CODICE = :code",
        draft.options.legalReferenceColumn);
    const auto vat = draft.transaction.first(select, {{"code", db::nullIfEmpty(code)}});
    const TFTE_RiepilogoIVA wanted = vat ? summaryRowOf(*vat) : TFTE_RiepilogoIVA();

    auto& summary = draft.document.RiepilogoIVA;
    // Rate, nature and legal reference decide the match; a row that differs only in ESIGIBILITAIVA
    // is still taken.
    const auto found = std::ranges::find_if(summary, [&](const TFTE_RiepilogoIVA& row) {
        return row.AliquotaIVA == wanted.AliquotaIVA && row.Natura == wanted.Natura &&
               row.RiferimentoNormativo == wanted.RiferimentoNormativo;
    });
    // The reference points into the summary, so it must be used before another row is added.
    return found != summary.end() ? *found : summary.emplace_back(wanted);
}

void addArticle15Amounts(Draft& draft)
{
    // Both amounts may be present: 50 added and 20 deducted make two lines, and the base of the
    // shared row rises by 30.
    if (const double added = draft.terms.article15Added; added > 0)
        addAmount(draft, draft.session.ValoreTabX("FTE_DicituraArt15Add"), added, article15Row(draft));
    if (const double deducted = draft.terms.article15Deducted; deducted > 0)
        addAmount(draft, draft.session.ValoreTabX("FTE_DicituraArt15Det"), -deducted, article15Row(draft));
}

void addAgentsFundNotice(Draft& draft)
{
    const double rate = draft.document.AliquotaEnasarco;
    const double amount = draft.document.ImportoEnasarco;
    if (std::abs(rate) <= negligibleAmount && std::abs(amount) <= negligibleAmount)
        return;
    TFTE_Riga line = draft.lineWithoutAmounts("TC07 - ENASARCO (" + text::grouped(rate, 2) +
                                              " %) pari ad un importo di euro " + text::grouped(amount, 2));
    line.RigaEnasarco = true;
    draft.addUnderIntent(line);
}

void addTexts(Draft& draft)
{
    QStringList pieces = DividiTesto(draft.terms.notes, widestLine);
    // Only the notes lose their empty pieces; those of the closing text are kept as lines.
    pieces.removeAll(QString());
    pieces += DividiTesto(draft.terms.closingText, widestLine);
    for (const QString& piece : pieces)
        draft.document.AggiungiRiga(draft.textLine(piece));
}

} // namespace

void addExtraLines(Draft& draft)
{
    // Must come before the charges, which are not discounted: 200 less 10 percent plus 15 of
    // transport is 195, while the reverse order would give 193.50.
    addDiscounts(draft);
    addCharges(draft);
    addArticle15Amounts(draft);
    addAgentsFundNotice(draft);
    addTexts(draft);
}

} // namespace torvi::fte

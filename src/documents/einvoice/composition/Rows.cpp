/*
 * Turns the stored rows of the invoice into the VAT summary and the document lines. Both steps
 * read the same source, which is either the invoice's own rows or those of a print session, so
 * summary and lines agree on where they come from. The summary has to be filled first, as lines
 * without amounts borrow their VAT from it. Priced rows also gain references to delivery note,
 * order and linked invoice, as far as the options and the document kind allow.
 */
#include "documents/einvoice/composition/Draft.h"
#include "documents/einvoice/composition/OrderFinder.h"
#include "platform/text/Format.h"

namespace torvi::fte {
namespace {

constexpr double ordinaryRate = 22;

/// The rows to compose, as the table R of a statement.
struct RowSource {
    const char* table;
    const char* keyColumn;
    const char* order;
    // Bound as a parameter, while the three names above go into the text of the statement, where
    // parameters can't stand.
    db::Value key;
};

RowSource rowSource(const Draft& draft)
{
    if (draft.printSession.isEmpty())
        return {"RIGHE", "CODICEFATTURA", "R.NRIGA", draft.invoiceId};
    return {"ST_FT_R", "CODICESESSIONE", "R.NPAGINA, R.NRIGA", draft.printSession};
}

db::Statement selectRows(Draft& draft)
{
    const RowSource source = rowSource(draft);
    // The left joins keep rows that have no VAT code, delivery note or order. The filter on
    // DESCRIZIONE also drops rows where it is null.
    constexpr char select[] = R"(
        select R.CODICEARTICOLO, R.ESTENSIONECODICE, R.DESCRIZIONE, R.UDM, R.QUANTITA, R.PREZZOUNITARIO,
               R.SCONTO, R.SCONTO2, R.SCONTO3, R.IMPORTO, R.RIFDDT, R.RIFMOVORD, V.ALIQUOTA, V.CLASSSP2017,
               D.NDOCUMENTO, D.DATADOCUMENTO, O.NUMEROORDINECLI, O.DATAORDINECLI
        from %s R
        left join CODIVA V on V.CODICE = R.CODIVA
        left join DDT D on D.ID = R.RIFDDT
        left join MOVORD M on M.ID = R.RIFMOVORD
        left join ORDC O on O.ID = M.RIFIDDOC
        where R.%s = :key and R.DESCRIZIONE <> ''
        order by %s)";
    return draft.transaction.select(text::format(select, source.table, source.keyColumn, source.order),
                                    {{"key", source.key}});
}

// One object serves all the rows of a composition, so what its OrderFinder has read for one row is
// reused for the next. It keeps a reference to the draft, which must outlive it.
class RowLines {
public:
    explicit RowLines(Draft& draft) : draft_(draft), orders_(draft.transaction) {}

    void add(const db::Record& row)
    {
        // The unit price decides, not the amount: a row priced 0 is a text row and disappears when
        // text rows are off.
        if (row.number("PREZZOUNITARIO") != 0)
            draft_.addUnderIntent(pricedLine(row));
        else if (draft_.options.textRows)
            draft_.document.AggiungiRiga(textLine(row));
    }

private:
    TFTE_Riga textLine(const db::Record& row) const
    {
        TFTE_Riga line = draft_.textLine(row.text("DESCRIZIONE"));
        if (!draft_.printSession.isEmpty())
            copyArticleAndDiscounts(line, row);
        return line;
    }

    TFTE_Riga pricedLine(const db::Record& row)
    {
        // The total is the stored IMPORTO; it is not worked out again from quantity, price and
        // discounts.
        TFTE_Riga line{.Descrizione = row.text("DESCRIZIONE"),
                       .Quantita = row.number("QUANTITA"),
                       .UnitaMisura = row.text("UDM"),
                       .PrezzoUnitario = row.number("PREZZOUNITARIO"),
                       .PrezzoTotale = row.number("IMPORTO"),
                       .AliquotaIVA = row.number("ALIQUOTA"),
                       .Natura = DecodificaNatura(row.text("CLASSSP2017"))};
        copyArticleAndDiscounts(line, row);
        referToDeliveryNote(line, row);
        referToOrder(line, row);
        referToInvoice(line);
        return line;
    }

    void copyArticleAndDiscounts(TFTE_Riga& line, const db::Record& row) const
    {
        if (draft_.options.articleCodes) {
            line.CodiceValore = row.text("CODICEARTICOLO");
            // The kind comes from the customer and is written only along with a code, so this
            // option has no effect without articleCodes.
            if (draft_.options.customerCodeKind)
                line.CodiceTipo = draft_.terms.articleCodeKind;
        }
        line.Sconto1 = row.number("SCONTO");
        line.Sconto2 = row.number("SCONTO2");
        line.Sconto3 = row.number("SCONTO3");
    }

    void referToDeliveryNote(TFTE_Riga& line, const db::Record& row) const
    {
        const Reference note{row.text("NDOCUMENTO"), row.date("DATADOCUMENTO")};
        if (draft_.options.deliveryNoteReferences && !isCreditNote() && note.isComplete()) {
            line.NumeroDDT = note.number;
            line.DataDDT = note.date;
        }
    }

    void referToOrder(TFTE_Riga& line, const db::Record& row)
    {
        const Reference order = draft_.options.orderReferences ? orderOf(row) : Reference();
        // An order with a number but no valid date is not mentioned at all, and gives no CIG
        // either.
        if (!order.isComplete())
            return;
        line.NumeroOrdine = order.number;
        line.DataOrdine = order.date;
        if (draft_.options.orderNumberAsCig)
            line.CodiceCIG = order.number;
    }

    void referToInvoice(TFTE_Riga& line) const
    {
        if (creditsLinkedInvoice()) {
            line.NumeroFatturaCollegata = line.RiferimentoFatturaCollegata =
                draft_.terms.linkedInvoice.number;
            line.DataFatturaCollegata = draft_.terms.linkedInvoice.date;
        }
    }

    Reference orderOf(const db::Record& row)
    {
        // A credit note ignores its own order and delivery note columns: its goods are looked up
        // through the invoice it credits, or not at all.
        if (isCreditNote())
            return creditsLinkedInvoice() ? orders_.throughInvoice(draft_.terms.linkedInvoiceId, row)
                                          : Reference();
        // The direct link is final. A row with RIFMOVORD 40 and RIFDDT 12 takes the order of
        // movement 40, and note 12 is not searched even if that order has no number.
        if (row.integer("RIFMOVORD") > 0)
            return {row.text("NUMEROORDINECLI"), row.date("DATAORDINECLI")};
        const int deliveryNote = row.integer("RIFDDT");
        return deliveryNote > 0 ? orders_.throughDeliveryNote(deliveryNote, row) : Reference();
    }

    bool isCreditNote() const { return draft_.document.TipoDocumento == Kind::TD04; }

    bool creditsLinkedInvoice() const
    {
        return isCreditNote() && draft_.options.invoiceReferences && draft_.terms.linkedInvoice.isComplete();
    }

    Draft& draft_;
    OrderFinder orders_;
};

} // namespace

void fillVatSummary(Draft& draft)
{
    const RowSource source = rowSource(draft);
    // Groups are sorted by amount, then by rate, and the order matters: the first one gives its
    // VAT to lines without amounts and, by default, to the charges. With 300 at 22 percent and 500
    // at 10, the row at 10 comes first.
    constexpr char select[] = R"(
        select V.ALIQUOTA, V.CLASSSP2017, V.%s as RIFERIMENTO, V.ESIGIBILITAIVA, sum(R.IMPORTO) as IMPONIBILE
        from %s R left join CODIVA V on V.CODICE = R.CODIVA
        where R.%s = :key and R.IMPORTO <> 0
        group by 1, 2, 3, 4
        order by 5 desc, 1 desc nulls last)";
    const QString groups =
        text::format(select, draft.options.legalReferenceColumn, source.table, source.keyColumn);
    for (const db::Record& group : draft.transaction.select(groups, {{"key", source.key}})) {
        TFTE_RiepilogoIVA row = summaryRowOf(group);
        // The base holds only the stored rows at this point; addExtraLines adds discounts and
        // charges to it later.
        row.ImponibileImporto = group.number("IMPONIBILE");
        draft.document.AggiungiRiepilogoIVA(row);
    }
    // A file must have a summary row, and the lines without amounts take their VAT from it.
    if (draft.document.RiepilogoIVA.empty())
        draft.document.AggiungiRiepilogoIVA({.AliquotaIVA = ordinaryRate});
}

void addRowLines(Draft& draft)
{
    // Needs the document kind and the terms from fillHeader, since they decide which references a
    // line gets.
    RowLines lines(draft);
    for (const db::Record& row : selectRows(draft))
        lines.add(row);
}

} // namespace torvi::fte

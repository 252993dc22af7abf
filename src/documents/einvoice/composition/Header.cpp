/*
 * Fills the draft's document with everything that comes from the invoice header: identity,
 * withholding and stamp duty, references, buyer and seller. One query reads the header with its
 * customer, document type, line and linked invoice, and the values that later steps need are set
 * aside in the draft's terms. The document kind is settled early because it decides which
 * references apply and who the seller is. Tags in the notes are read and taken out along the way,
 * so that the remaining notes can later become text lines.
 */
#include "documents/einvoice/composition/Draft.h"
#include "documents/einvoice/composition/ForeignInvoice.h"
#include "documents/einvoice/composition/Parties.h"
#include "documents/exemptions/Letter.h"
#include "platform/text/Italian.h"

namespace torvi::fte {
namespace {

// The amount written when the header asks for stamp duty; otherwise the document gets 0.
constexpr double stampDuty = 2;

// The customer is an inner join, so an invoice whose customer is not in CLIENTI is treated as not
// found. Document type, line and linked invoice may be missing and then leave their columns null.
std::optional<db::Row> readHeader(Draft& draft)
{
    constexpr char select[] = R"(
        select F.DATADOCUMENTO, F.NDOCUMENTO, F.PROGRESSIVOFTELETTRONICA, coalesce(F.DIVISA, 'EUR') as DIVISA,
               F.CODICECLIENTE, F.NOTE, F.BOLLO, F.PERCSCONTO, F.SPESEBANCARIE, F.SPESETRASPORTO,
               F.SPESEIMBALLO, F.ARTICOLO15A, F.ARTICOLO15B, F.ARROTONDAMENTO, F.SCONTOMAGGIORAZIONE,
               F.PERCRITACC, F.RITACC, F.CAUSALEPAG_RITACC, F.PERCENASARCO, F.ENASARCO, F.IDFATTURARIF,
               F.PROTOCOLLOESAGENZIAENTRATE, F.DATAPROTESAGENZIAENTRATE, F.CEDENTE_PREST_DIVERSO,
               F.TIPOREGIMPOSTAADEBITOTD22,
               C.CF, C.PI, C.PIESTERA, C.RAGSOC, C.PFCOGNOME, C.PFNOME, C.INDIRIZZO, C.NUMEROCIVICO, C.CITTA,
               C.CAP, C.PROVINCIA, C.CODICEPAESE, C.NAZIONE, C.PEC_PERFATTURAELETTRONICA,
               C.SDI_PERFATTURAELETTRONICA, C.TIPOPERSONA_RITACC, C.INFO13,
               T.FATTURANOTACREDITO, L.TESTOINTEGRATIVOFE, L.CODICEIVAART15,
               R.DATADOCUMENTO as DATAFATTURACOLLEGATA, R.NDOCUMENTO as NUMEROFATTURACOLLEGATA
        from FATTURE F
        join CLIENTI C on C.CODICE = F.CODICECLIENTE
        left join TIPIDOC T on T.LINEA = F.LINEA and T.TIPODOCUMENTO = F.TIPODOCUMENTO
        left join LINEE L on L.NOME = F.LINEA
        left join FATTURE R on R.ID = F.IDFATTURARIF
        where F.ID = :id)";
    return draft.transaction.first(select, {{"id", draft.invoiceId}});
}

InvoiceTerms termsOf(const db::Record& header)
{
    return {.notes = header.text("NOTE"),
            .closingText = header.text("TESTOINTEGRATIVOFE"),
            .articleCodeKind = header.text("INFO13"),
            .discountPercent = header.number("PERCSCONTO"),
            .bankCharges = header.number("SPESEBANCARIE"),
            .transport = header.number("SPESETRASPORTO"),
            .packing = header.number("SPESEIMBALLO"),
            .article15Added = header.number("ARTICOLO15A"),
            .article15Deducted = header.number("ARTICOLO15B"),
            .article15VatCode = header.text("CODICEIVAART15"),
            .linkedInvoiceId = header.integer("IDFATTURARIF"),
            .linkedInvoice = {header.text("NUMEROFATTURACOLLEGATA"), header.date("DATAFATTURACOLLEGATA")},
            .letterOfIntent = {header.text("PROTOCOLLOESAGENZIAENTRATE"),
                               header.date("DATAPROTESAGENZIAENTRATE")}};
}

/// The text of a tag, found in any case. The tag leaves the notes only when it is closed and in capitals.
QString takeTag(QString& notes, const QString& opening)
{
    const qsizetype start = notes.indexOf(opening, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    // Without a closing mark the content is all the rest of the notes.
    const QString content = notes.mid(start + opening.size()).section(u'>', 0, 0);
    // Rebuilt with the opening as the caller spells it, and searched with case. "<XML.CAUSALE:
    // Saldo> Grazie" returns "Saldo" and leaves " Grazie"; with the tag in small letters the
    // result is the same, but the notes stay as they were.
    const QString whole = opening + content + u'>';
    if (const qsizetype exact = notes.indexOf(whole); exact >= 0)
        notes.remove(exact, whole.size());
    return content;
}

void fillIdentity(TFTE_Documento& document, const db::Record& header)
{
    document.TipoDocumento = kindOfDocumentType(header.text("FATTURANOTACREDITO"));
    document.ProgressivoInvio = header.integer("PROGRESSIVOFTELETTRONICA");
    document.Divisa = header.text("DIVISA");
    document.Data = header.date("DATADOCUMENTO");
    document.Numero = header.text("NDOCUMENTO");
}

void fillAmounts(TFTE_Documento& document, const db::Record& header)
{
    // Either value is enough, so a withholding with an amount but no rate is still written.
    // Without both, the four fields keep their defaults.
    if (header.number("PERCRITACC") > 0 || header.number("RITACC") != 0) {
        document.TipoRitenuta = DecodificaTipoRitenuta(header.text("TIPOPERSONA_RITACC"));
        document.ImportoRitenuta = header.number("RITACC");
        document.AliquotaRitenuta = header.number("PERCRITACC");
        document.CausalePagamento = DecodificaCausalePagamento(header.text("CAUSALEPAG_RITACC"));
    }
    // The comparison is exact: any other text, or another case, means no stamp duty.
    document.BolloVirtuale = header.text("BOLLO") == u"Bollo";
    document.ImportoBollo = document.BolloVirtuale ? stampDuty : 0;
    document.Arrotondamento = header.number("ARROTONDAMENTO");
    document.ImportoEnasarco = header.number("ENASARCO");
    document.AliquotaEnasarco = header.number("PERCENASARCO");
    document.ScontoMaggiorazione = header.number("SCONTOMAGGIORAZIONE");
}

// Any value other than the two known ones, an empty one included, gives None.
TaxPeriod taxPeriodOf(const QString& stored)
{
    if (stored == u"NellAnno")
        return TaxPeriod::ThisYear;
    return stored == u"AnniPreced" ? TaxPeriod::EarlierYears : TaxPeriod::None;
}

// Needs the kind from fillIdentity and the terms from termsOf, and may shorten the notes.
void fillWhatTheKindNeeds(Draft& draft, const db::Record& header)
{
    TFTE_Documento& document = draft.document;
    switch (document.TipoDocumento) {
    case Kind::TD07:
    case Kind::TD08:
    case Kind::TD09:
        document.NumeroFatturaRettificata = draft.terms.linkedInvoice.number;
        document.DataFatturaRettificata = draft.terms.linkedInvoice.date;
        // Only these three kinds take this tag. With any other kind it stays in the notes and ends
        // up among the text lines.
        document.ElementiRettificati = takeTag(draft.terms.notes, "<ELEMENTI_RETTIFICATI: ");
        break;
    case Kind::TD17:
    case Kind::TD18:
        // When the row text can't be read, both fields stay unset and the composition goes on; the
        // reason in Errore is not passed on.
        if (const auto foreign = RiconosciDatiFTEsteraColl(draft.transaction, draft.invoiceId);
            foreign.wasRecognised()) {
            document.NumeroFatturaEsteraCollegata = foreign.Numero;
            document.DataFatturaEsteraCollegata = foreign.Data;
        }
        break;
    case Kind::TD22:
        document.RegimeImpostaTD22 = taxPeriodOf(header.text("TIPOREGIMPOSTAADEBITOTD22"));
        break;
    default:
        break;
    }
}

// The first group has the supplier as seller even when no code is given, while TD22 and TD23 fall
// back to the company in that case.
bool isSoldBySupplier(Kind kind, const QString& supplier)
{
    switch (kind) {
    case Kind::TD16:
    case Kind::TD17:
    case Kind::TD18:
    case Kind::TD19:
    case Kind::TD20:
        return true;
    case Kind::TD22:
    case Kind::TD23:
        return !supplier.isEmpty();
    default:
        return false;
    }
}

void fillSeller(Draft& draft, const QString& supplier)
{
    const QString companySells = "<TD16EMITTENTE_COME_CEDENTE>";
    // The tag must be looked for before it is removed below. It overrides the choice for every
    // kind, not just TD16, and is matched with case.
    const bool bySupplier =
        !draft.terms.notes.contains(companySells) && isSoldBySupplier(draft.document.TipoDocumento, supplier);
    draft.terms.notes.remove(companySells);
    draft.document.Cedente = bySupplier ? supplierAsSeller(draft.session, draft.transaction, supplier)
                                        : companyAsSeller(draft.session);
}

} // namespace

void fillHeader(Draft& draft)
{
    TFTE_Documento& document = draft.document;
    const auto header = readHeader(draft);
    // Without a header the document still gets a kind, and the terms keep their defaults: no
    // notes, discount or charges for the later steps to turn into lines.
    if (!header) {
        document.TipoDocumento = Kind::TD01;
        return;
    }
    // Replaces all the terms at once, so it has to come before any tag is taken: a later
    // assignment would bring the removed tags back into the notes.
    draft.terms = termsOf(*header);
    fillIdentity(document, *header);
    fillAmounts(document, *header);
    document.Causale = takeTag(draft.terms.notes, "<XML.CAUSALE: ");
    // The wording needs only the protocol number; the date is not checked here.
    if (const Reference& letter = draft.terms.letterOfIntent;
        draft.options.intentWording && !letter.number.isEmpty()) {
        document.DicituraLetteraIntento = exemptions::ComponiDicituraLettEs(
            draft.session, header->text("CODICECLIENTE"), letter.number, text::date(letter.date));
    }
    fillWhatTheKindNeeds(draft, *header);
    document.Cessionario = buyerOf(draft.session, *header);
    fillSeller(draft, header->text("CEDENTE_PREST_DIVERSO"));
}

} // namespace torvi::fte

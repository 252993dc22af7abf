/*
 * Composes electronic invoices from database rows and compares the resulting documents with values
 * worked out by hand. Typically a test fills the tables through addRow, addInstalment or plain
 * SQL, writes its options with setSetting and then composes; data and settings have to be in place
 * before that call, because the document is built from them. Small helpers flatten lines, summary
 * rows and references into texts joined by |, so that one matcher checks content and order
 * together. The first test also sends its document through the import, which has to arrive at the
 * same totals.
 */
#include "documents/DMDocF.h"
#include "documents/einvoice/InvoiceTest.h"
#include "documents/einvoice/composition/ForeignInvoice.h"
#include "platform/text/Italian.h"

namespace torvi::test {
namespace {

// Each row becomes one string: describe picks the values, text() renders them and | joins them. An
// absent value leaves an empty field instead of disappearing, so the others keep their position,
// as in "Borsa|1000|22||", where nature and protocol are both empty.
template <typename Rows, typename Describe>
QStringList described(const Rows& rows, Describe describe)
{
    QStringList result;
    for (const auto& row : rows) {
        QStringList texts;
        for (const db::Value& value : describe(row))
            texts << value.text();
        result << texts.join(u'|');
    }
    return result;
}

QStringList linesOf(const TFTE_Documento& document)
{
    // The price goes in as a plain number and appears without padding, 1000 or 333,33. The nature
    // is an enum and has to pass through CodificaNatura, which gives an empty text for a line that
    // has none.
    return described(document.Righe, [](const TFTE_Riga& line) {
        return db::Values{line.Descrizione, line.PrezzoTotale, line.AliquotaIVA, CodificaNatura(line.Natura),
                          line.ProtocolloIntento};
    });
}

QStringList summaryOf(const TFTE_Documento& document)
{
    // The taxable amount is rendered with two fixed decimals, unlike the tax beside it: 450,00 but
    // 30.
    return described(document.RiepilogoIVA, [](const TFTE_RiepilogoIVA& row) {
        return db::Values{row.AliquotaIVA, text::fixed(row.ImponibileImporto, 2), row.Imposta,
                          row.RiferimentoNormativo};
    });
}

QStringList referencesOf(const fte::References& references)
{
    return described(references, [](const TFTE_RifDocColl& reference) {
        db::Values values{reference.IdDocumento, reference.CodiceCIG};
        values.insert(values.end(), reference.NumeriLinea.begin(), reference.NumeriLinea.end());
        return values;
    });
}

class Composition : public InvoiceTest {
protected:
    // Goes straight to the composing function with the session, without a TDataModuleDocF. Called
    // without arguments it takes the stored rows of invoice 1; a print session makes it take the
    // rows of ST_FT_R instead.
    TFTE_Documento compose(int id = 1, const QString& printSession = {})
    {
        return fte::ComponiFatturaElettronica(session(), id, printSession);
    }

    // The kind is changed on the document type, to which the invoice refers by name. Only FATTURA
    // is touched, the type of invoice 1, so an invoice of type NOTA keeps its mark N.
    void makeKind(const QString& mark)
    {
        sql("update TIPIDOC set FATTURANOTACREDITO = :mark where TIPODOCUMENTO = 'FATTURA'",
            {{"mark", mark}});
    }
};

// The hand calculation: at 22 %, 1000 - 100 + 2.5 + 15 = 917.50 with tax 201.85; at 10 %, 333.33 -
// 33.33 = 300 with tax 30; exempt, 500 - 50 = 450; article 15, 2 - 52 = -50. Taxable amounts of
// 1617.50 and tax of 231.85 make 1849.35.
TEST_F(Composition, MatchesAHandCalculationAndImportsToTheSameTotals)
{
    addRow("Borsa", 1000);
    addRow("Cintura", 333.33, vat10);
    addRow("Zaino", 500, exempt);
    addRow("Come da accordi", 0, {});
    // The first two instalments add up to the document total of 1849.35. They are entered with the
    // later due date first, because the payments must come out by due date. The third, of line
    // ALTRA, must be left out, while NO LINEA still counts for this invoice.
    addInstalment(900, "31/05/2024", "NO LINEA");
    addInstalment(949.35, "30/04/2024");
    addInstalment(1, "30/04/2024", "ALTRA");
    // Ten pieces at 125 less 20 % make the same 1000 that addRow stored as the amount, so the
    // discount has to reach the line without being deducted again. The instalment of 900 gets its
    // own method, MP12, which must win over the MP05 of payment code 60.
    sql(R"(
        update RIGHE set QUANTITA = 10, PREZZOUNITARIO = 125, SCONTO = 20 where DESCRIZIONE = 'Borsa';
        update FATTURE set PERCSCONTO = 10, SPESEBANCARIE = 2.5, SPESETRASPORTO = 15, ARTICOLO15A = 2, ARTICOLO15B = 52,
            BOLLO = 'Bollo', PROTOCOLLOESAGENZIAENTRATE = 'P1', DATAPROTESAGENZIAENTRATE = '2024-01-02',
            NOTE = 'Grazie <XML.CAUSALE: Vendita>';
        insert into ANAMAG (ID, CODICE, DESCRIZIONE1) values (1, 'TRASP', 'Trasporto');
        insert into PAGAMENT (CODICE, DESCRIZIONE, CONDIZIONIPAGAMENTO, MODALITAPAGAMENTO) values (60, 'Bonifico', 'TP01', 'MP05');
        insert into BANCHE values (1, 'Banca Nostra', 'IT01');
        update SCADCLI set MODALITAPAGAMENTO = 'MP12' where IMPORTORATA = 900;
        insert into FORNITO (CODICE, CODICEPAGAMENTO) values ('F1', 60))");
    for (auto [name, value] : {std::pair{"FTE_CodArtSpeseTrasporto", "TRASP"},
                               {"FTE_CodIVABollo", "15"},
                               {"FTE_DicituraArt15Add", "Bollo"},
                               {"FTE_DicituraArt15Det", "Cauzione"},
                               {"FTE_LineaImport", "FA"},
                               {"ModoContabScad", "1"}})
        setSetting(name, value);
    TDataModuleDocF module(session());
    // NRPROTAGEN and DATAPROTAGEN are placeholders that composition replaces with the protocol
    // number and date stored on the invoice.
    module.SettaValoreMTabX("TestoEsenzione", "Lettera NRPROTAGEN del DATAPROTAGEN");

    TFTE_Documento document = module.ComponiFatturaElettronica(1);

    const QString discount = "SCONTO INCONDIZIONATO 10,00 PERCENTO";
    // The header discount of 10 % becomes one negative line for each VAT code, placed after the
    // goods. Charges follow, then the two article 15 amounts, the second of them negative, and
    // last the notes with the XML.CAUSALE tag cut out. The row without price and VAT code comes
    // out at 22.
    EXPECT_THAT(linesOf(document),
                ElementsAre("Borsa|1000|22||", "Cintura|333,33|10||", "Zaino|500|0|N3.5|P1",
                            "Come da accordi|0|22||", discount + "|-100|22||", discount + "|-50|0|N3.5|P1",
                            discount + "|-33,33|10||", "|2,5|22||", "Trasporto|15|22||", "Bollo|2|0|N1|",
                            "Cauzione|-52|0|N1|", "Grazie |0|22||"));
    EXPECT_THAT(summaryOf(document), ElementsAre("22|917,50|201,85|", "0|450,00|0|Non imponibile art. 8",
                                                 "10|300,00|30|", "0|-50,00|0|Escluso art. 15"));
    EXPECT_NEAR(document.ImportoTotaleDocumento, 1849.35, 1e-9);
    // The payment by method 5 carries the bank's IBAN, the one by method 12 leaves it empty.
    EXPECT_THAT(described(document.Pagamenti,
                          [](const TFTE_RiepilogoPagamenti& row) {
                              return db::Values{row.ModalitaPagamento, row.ImportoPagamento, row.IBAN,
                                                row.DescrizionePagamento};
                          }),
                ElementsAre("5|949,35|IT01|60 Bonifico", "12|900||60 Bonifico"));
    EXPECT_EQ(document.RigaN(0).Sconto1, 20);
    EXPECT_TRUE(document.RigaN(3).RigaDescrittiva);
    EXPECT_EQ(document.Causale, "Vendita");
    EXPECT_EQ(document.DicituraLetteraIntento, "Lettera P1 del 02/01/2024");
    EXPECT_EQ(document.Divisa, "EUR");
    EXPECT_EQ(document.ImportoBollo, 2);
    EXPECT_TRUE(module.CalcolaImportiTotaliFattura(1, true));
    EXPECT_EQ(scalar("select TOTALEDOCUMENTO from FATTURE"), 1849.35);
    EXPECT_TRUE(module.ValidaTotScadenzeFTE(1));

    // As the reader of the file would
    for (TFTE_Riga& line : document.Righe)
        line.CodiceIVA = line.AliquotaIVA > 0                ? int(line.AliquotaIVA)
                         : line.Natura == fte::VatNature::N1 ? article15
                                                             : exempt;
    // Composition fills Pagamenti, but the import takes its instalments from Scadenze, so they are
    // copied over. The size is read before the element is added, which numbers them from 1.
    for (const TFTE_RiepilogoPagamenti& payment : document.Pagamenti)
        document.Scadenze.push_back(
            {int(document.Scadenze.size()) + 1, payment.DataScadenzaPagamento, payment.ImportoPagamento});
    ASSERT_TRUE(module.ImportFTE(document, "F1", "FATTURA"));
    // 1617,5 is the sum of all four taxable amounts, 917,5 + 450 + 300 - 50, and 231,85 that of
    // the taxes 201,85 and 30.
    EXPECT_THAT(
        rows("select IMPONIBILE1, IMPOSTA1, TOTALEIMPONIBILE, TOTALEIVA, TOTALEDOCUMENTO from FATTURECAR"),
        ElementsAre("917,5|201,85|1617,5|231,85|1849,35"));
    EXPECT_THAT(rows("select DATASCADENZA, IMPORTORATA, IMPORTODOCUMENTO from SCADFOR order by NUMERORATA"),
                ElementsAre("30/04/2024|949,35|1849,35", "31/05/2024|900|1849,35"));
}

TEST_F(Composition, FollowsTheSettings)
{
    addRow("Zaino", 1000, exempt);
    addRow("Borsa", 10);
    addRow("Testo", 0);
    // The same text with a blank line inside goes into two places, the notes and the supplementary
    // text of the invoice's line, because they are split differently: one drops the blank line,
    // the other keeps it.
    sql("update FATTURE set SPESEIMBALLO = 2, RITACC = 200, PERCENASARCO = 8.5, ENASARCO = 1234.5, ARROTONDAMENTO = 0.36,"
        "  PROTOCOLLOESAGENZIAENTRATE = 'P1', NOTE = :gap;"
        "update LINEE set TESTOINTEGRATIVOFE = :gap",
        {{"gap", "a\n\nb"}});
    for (const char* name :
         {"CriterioCodIVASpese", "FTE_DisabilitaExpRigheDescr", "FTE_EscludiCodArt", "FTE_SottraiRitenuta"})
        setSetting(name, "1");
    setSetting("FTE_TipoDecodificaIVA", "0");
    setSetting("FTE_OpzLetteraIntento", "2");

    const TFTE_Documento document = compose();
    // Testo has no price and is gone, as descriptive rows are switched off, yet the texts that
    // composition adds itself are still there. The exempt line carries no protocol although the
    // invoice stores P1; in the first test it does.
    EXPECT_THAT(linesOf(document),
                ElementsAre("Zaino|1000|0|N3.5|", "Borsa|10|22||", "|2|22||",
                            "TC07 - ENASARCO (8,50 %) pari ad un importo di euro 1.234,50|0|0|N3.5|",
                            "a|0|0|N3.5|", "b|0|0|N3.5|", "a|0|0|N3.5|", "|0|0|N3.5|", "b|0|0|N3.5|"));
    // With decoding 0 the legal reference is the short description of VAT code 8. Without the
    // setting, as in the first test, it is the extended one.
    EXPECT_THAT(summaryOf(document), ElementsAre("0|1000,00|0|N.I. art. 8", "22|12,00|2,64|"));
    // 1000 + 12 + 2.64 = 1014.64, plus the rounding of 0.36 makes 1015, less the 200 withheld
    // leaves 815.
    EXPECT_NEAR(document.ImportoTotaleDocumento, 815, 1e-9);
    EXPECT_EQ(document.RigaN(0).CodiceValore, "");
}

// An equal rate is not enough to share a summary row. Codes 22 and 23 both charge 22 % but differ
// in legal reference, so 100 and 90 stay apart, while the article 15 row of 5 and the charge of 2
// merge into 7. The total is 122 + 109.80 + 30 + 7 = 268.80.
TEST_F(Composition, GroupsTheSummaryByRateNatureAndLegalReference)
{
    sql("insert into CODIVA (CODICE, ALIQUOTA, DESCRIZIONEESTESA) values (23, 22, 'Art. 7')");
    addRow("Borsa", 100);
    addRow("Cinta", 90, 23);
    // A priced row without a VAT code gets rate 0 and no nature, unlike the row without a price in
    // the first test.
    addRow("Zaino", 30, {});
    addRow("Marca", 5, article15);
    sql("update FATTURE set ARTICOLO15A = 2");
    setSetting("FTE_CodIVABollo", "15");
    setSetting("FTE_DicituraArt15Add", "Bollo");

    const TFTE_Documento document = compose();
    EXPECT_THAT(summaryOf(document), ElementsAre("22|100,00|22|", "22|90,00|19,8|Art. 7", "0|30,00|0|",
                                                 "0|7,00|0|Escluso art. 15"));
    EXPECT_THAT(linesOf(document), ElementsAre("Borsa|100|22||", "Cinta|90|22||", "Zaino|30|0||",
                                               "Marca|5|0|N1|", "Bollo|2|0|N1|"));
    EXPECT_NEAR(document.ImportoTotaleDocumento, 268.8, 1e-9);
}

TEST_F(Composition, TakesAPrintSessionsRowsAndSurvivesAMissingInvoice)
{
    addRow("Borsa", 10);
    // The apostrophe in the session name would break a query that pasted the name in unescaped.
    // The rows are inserted against their order, and their NRIGA values would reverse the pages if
    // they were compared before NPAGINA.
    sql("insert into ST_FT_R (CODICESESSIONE, NPAGINA, NRIGA, CODICEARTICOLO, DESCRIZIONE) values ('S''1', 2, 1, 'X', 'Segue');"
        "insert into ST_FT_R (CODICESESSIONE, NPAGINA, NRIGA, DESCRIZIONE, PREZZOUNITARIO, IMPORTO) values ('S''1', 1, 2, 'Zaino', 5, 5)");
    const TFTE_Documento printed = compose(1, "S'1");
    EXPECT_THAT(linesOf(printed), ElementsAre("Zaino|5|0||", "Segue|0|0||"));
    EXPECT_EQ(printed.RigaN(1).CodiceValore, "X");

    // Invoice 99 does not exist. Composition must not throw but return a document of kind TD01
    // with a single zero summary row at 22.
    const TFTE_Documento missing = compose(99);
    EXPECT_EQ(missing.TipoDocumento, fte::Kind::TD01);
    EXPECT_THAT(summaryOf(missing), ElementsAre("22|0,00|0|"));
}

// Movement 11 leads to order TARDI of 20 February, movement 12 to PRESTO of 10 February. Zaino
// names movement 11 itself and gets TARDI. Borsa names none, so it goes through note 5, finds both
// orders and gets the one with the earlier date, although that has the higher id. Cinta takes the
// same way, but the orders list just the article BORSA.
TEST_F(Composition, TracesRowsToTheirNotesOrdersAndInvoices)
{
    for (const char* goods : {"Borsa", "Zaino", "Cinta"})
        addRow(goods, 10);
    addRow("Testo", 0);
    // The bag is traced through the note, where it fulfils two orders; the belt is in neither of them.
    sql(R"(
        insert into DDT (ID, NDOCUMENTO, DATADOCUMENTO) values (5, '0012', '2024-03-01');
        insert into ORDC (ID, NUMEROORDINECLI, DATAORDINECLI) values (1, 'TARDI', '2024-02-20');
        insert into ORDC (ID, NUMEROORDINECLI, DATAORDINECLI) values (2, 'PRESTO', '2024-02-10');
        insert into MOVORD (ID, RIFIDDOC) select 10 + ID, ID from ORDC;
        insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, DESCRIZIONE, PREZZOUNITARIO)
            select ID, 1, 'BORSA', 'Borsa', 10 from ORDC;
        insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, DESCRIZIONE, PREZZOUNITARIO, RIFMOVORD)
            select 5, M.ID * 10 + R.NRIGA, R.CODICEARTICOLO, R.DESCRIZIONE, R.PREZZOUNITARIO, M.ID from RIGHE R cross join MOVORD M;
        update RIGHE set RIFDDT = 5, RIFMOVORD = iif(DESCRIZIONE = 'Zaino', 11, 0);
        insert into FATTURE (ID, LINEA, TIPODOCUMENTO, CODICECLIENTE, IDFATTURARIF) values (2, 'FT', 'NOTA', 'C1', 1))");
    addRow("Altro", 3, vat22, 2);
    addRow("Borsa", 10, vat22, 2);
    sql("update RIGHE set RIFDDT = 5 where DESCRIZIONE = 'Altro'");
    EXPECT_THAT(referencesOf(compose().RifDDT), ElementsAre("0012||1|2|3"));
    // Order references need their setting, while references to delivery notes appear without one.
    EXPECT_THAT(referencesOf(compose().RifOrdini), IsEmpty());

    for (const char* name : {"FTE_AbilitaExpRifOrd", "FTE_AbilitaExpRifOrdCIG", "FTE_AbilitaExpRifFatt"})
        setSetting(name, "1");
    EXPECT_THAT(referencesOf(compose().RifOrdini), ElementsAre("PRESTO|PRESTO|1", "TARDI|TARDI|2"));
    const TFTE_Documento credit = compose(2);
    // The credit note's Borsa names neither a note nor a movement and still has to reach PRESTO;
    // IDFATTURARIF ties the credit note to invoice 1, where the same article was traced.
    EXPECT_THAT(referencesOf(credit.RifOrdini), ElementsAre("PRESTO|PRESTO|2"));
    EXPECT_THAT(referencesOf(credit.RifFattureCollegate), ElementsAre("0007||1|2"));
    EXPECT_THAT(referencesOf(credit.RifDDT), IsEmpty());
}

// A credit note pays money back, so IBAN and bank must be the customer's, not those of the BANCHE
// row that the instalment names. The total stays at 100 + 22 = 122, because the 20 withheld is
// deducted only under FTE_SottraiRitenuta.
TEST_F(Composition, TakesWithholdingCodeKindAndRefundAccountFromTheCustomer)
{
    addRow("Borsa", 100);
    addInstalment(122, "30/04/2024");
    sql(R"(
        update FATTURE set TIPODOCUMENTO = 'NOTA', PERCRITACC = 20, RITACC = 20, CAUSALEPAG_RITACC = 'L1';
        update CLIENTI set TIPOPERSONA_RITACC = 'RT02', INFO13 = 'EAN', CODICEIBAN = 'IT02', DESCRIZIONEBANCA = 'Banca Sua';
        insert into PAGAMENT (CODICE, MODALITAPAGAMENTO) values (60, 'MP05');
        insert into BANCHE values (1, 'Banca Nostra', 'IT01'))");
    setSetting("FTE_PersTipoCodArt", "1");

    const TFTE_Documento credit = compose();
    EXPECT_EQ(credit.TipoRitenuta, fte::WithholdingKind::RT02);
    EXPECT_EQ(credit.CausalePagamento, fte::WithholdingReason::L1);
    EXPECT_EQ(credit.ImportoTotaleDocumento, 122);
    EXPECT_EQ(credit.RigaN(0).CodiceTipo, "EAN");
    EXPECT_EQ(credit.Pagamenti.at(0).IBAN, "IT02");
    EXPECT_EQ(credit.Pagamenti.at(0).IstitutoFinanziario, "Banca Sua");
}

TEST_F(Composition, FitsAForeignBuyerToTheFile)
{
    setSetting("FTE_PIAutomaticaCliExtraUE", "1");
    // The expected text holds country, identifier, postal code and street. For a foreign buyer
    // five digits pass unchanged; another code becomes 00000 and moves in front of the street, so
    // 7500A, five characters but not all digits, gives "7500A Via Roma". An empty code leaves the
    // street alone, and a buyer who ends up as IT keeps 501. The Swiss buyer, outside the EU, gets
    // a fixed number in place of CHE1.
    const struct {
        const char *country, *vatNumber, *foreignNumber, *nation, *postalCode, *expected;
    } cases[] = {
        {"ES", "012", "", "Spagna", "501", "IT|012|501|Via Roma"},
        {"ES", "", "it012", "", "501", "IT|it012|501|Via Roma"},
        {"ES", "", "IT012", "Regno di Spagna", "28001", "ES|IT012|28001|Via Roma"},
        {"FR", "1", "FR1", "", "F-750", "FR|FR1|00000|F-750 Via Roma"},
        {"FR", "1", "FR1", "", "75001", "FR|FR1|75001|Via Roma"},
        {"FR", "1", "FR1", "", "7500A", "FR|FR1|00000|7500A Via Roma"},
        {"DE", "", "DE1", "", "10115", "DE|DE1|10115|Via Roma"},
        {"CH", "", "CHE1", "", "", "CH|OO 99999999999|00000|Via Roma"},
    };
    for (const auto& c : cases) {
        sql("update CLIENTI set CODICEPAESE = :country, PI = :vat, PIESTERA = :foreign, NAZIONE = :nation, CAP = :cap",
            {{"country", c.country},
             {"vat", c.vatNumber},
             {"foreign", c.foreignNumber},
             {"nation", c.nation},
             {"cap", c.postalCode}});
        const TFTE_Cessionario buyer = compose().Cessionario;
        EXPECT_EQ(QStringList({buyer.Nazione, buyer.IdCodice, buyer.CAP, buyer.Indirizzo}).join(u'|'),
                  c.expected);
    }
}

TEST_F(Composition, ChoosesTheSellerByKindAndTag)
{
    setSetting("FTE_RagSocCedente", "Noi");
    sql("insert into FORNITO (CODICE, RAGSOC, CODICEPAESE, CAP) values ('F1', 'Loro', 'AT', '1010')");
    // TD17 and TD23 take the supplier as seller, F ignores it. Without a supplier TD20 yields an
    // empty seller, but TD22 falls back to the company, as TD17 does when the notes hold the tag.
    // The supplier's postal code 1010 has four digits and becomes 00000.
    const struct {
        const char *kind, *supplier, *notes, *seller;
    } cases[] = {
        {"F", "F1", "", "Noi|"},    {"TD17", "F1", "", "Loro|00000"},
        {"TD20", "", "", "|00000"}, {"TD17", "F1", "<TD16EMITTENTE_COME_CEDENTE>", "Noi|"},
        {"TD22", "", "", "Noi|"},   {"TD23", "F1", "", "Loro|00000"},
    };
    for (const auto& c : cases) {
        makeKind(c.kind);
        sql("update FATTURE set CEDENTE_PREST_DIVERSO = :supplier, NOTE = :notes",
            {{"supplier", c.supplier}, {"notes", c.notes}});
        const TFTE_Documento document = compose();
        EXPECT_EQ(document.Cedente.Denominazione + u'|' + document.Cedente.CAP, c.seller) << c.kind;
        // The invoice has no rows, and the tag in the notes must not leave a line behind.
        EXPECT_EQ(document.NumeroRighe(), 0);
    }
}

TEST_F(Composition, TakesStampWithholdingAndIntentOnlyAsStored)
{
    sql("update FATTURE set PROTOCOLLOESAGENZIAENTRATE = 'P1'");
    // The expected text holds virtual stamp, stamp amount, withholding kind, withheld amount and
    // intent text. The stamp mark is compared with its case, so BOLLO gives no stamp. The customer
    // is RT02 throughout, but the kind is exported only with a rate or an amount: -10 alone is
    // enough, and so is 20 % with nothing withheld.
    const struct {
        const char *stamp, *intentOption;
        double rate, withheld;
        const char* expected;
    } cases[] = {
        {"Bollo", "", 0, -10, "1|2|2|-10|Lettera P1"},
        {"BOLLO", "1", 0, 0, "0|0|0|0|"},
        {"", "3", 20, 0, "0|0|2|0|"},
    };
    TDataModuleDocF module(session());
    module.SettaValoreMTabX("TestoEsenzione", "Lettera NRPROTAGEN");
    sql("update CLIENTI set TIPOPERSONA_RITACC = 'RT02'");
    for (const auto& c : cases) {
        sql("update FATTURE set BOLLO = :stamp, PERCRITACC = :rate, RITACC = :withheld",
            {{"stamp", c.stamp}, {"rate", c.rate}, {"withheld", c.withheld}});
        setSetting("FTE_OpzLetteraIntento", c.intentOption);
        const TFTE_Documento document = compose();
        EXPECT_EQ(
            QStringList({QString::number(document.BolloVirtuale), QString::number(document.ImportoBollo),
                         QString::number(int(document.TipoRitenuta)),
                         QString::number(document.ImportoRitenuta), document.DicituraLetteraIntento})
                .join(u'|'),
            c.expected)
            << c.stamp;
    }

    makeKind("TD22");
    // These words are compared with their case too: nellanno gives 0 instead of 1.
    for (auto [stored, period] : {std::pair{"NellAnno", 1}, {"AnniPreced", 2}, {"nellanno", 0}}) {
        sql("update FATTURE set TIPOREGIMPOSTAADEBITOTD22 = :stored", {{"stored", stored}});
        EXPECT_EQ(int(compose().RegimeImpostaTD22), period) << stored;
    }
}

TEST_F(Composition, ReadsTheTagsOfTheNotes)
{
    makeKind("TD08");
    // The second tag is in lower case and has no closing bracket, so its value runs to the end of
    // the notes. It is read all the same but not cut out, and comes back as a line. IDFATTURARIF
    // points to the invoice itself, which suffices to look up number 0007.
    sql("update FATTURE set NOTE = '<ELEMENTI_RETTIFICATI: prezzo><xml.causale: Reso', IDFATTURARIF = 1");
    const TFTE_Documento document = compose();
    EXPECT_EQ(document.Causale, "Reso");
    EXPECT_EQ(document.ElementiRettificati, "prezzo");
    EXPECT_EQ(document.NumeroFatturaRettificata, "0007");
    EXPECT_THAT(linesOf(document), ElementsAre("<xml.causale: Reso|0|22||"));
}

TEST_F(Composition, RecognisesTheForeignInvoice)
{
    addRow("Testo", 0);
    // The two tags may come in either order and in upper or lower case. Spaces inside the number
    // are dropped, so "1 2" gives 12, and text after the date is ignored. 31/02/2024 has the right
    // form but is no calendar day, hence an error of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"Integrazione", "Riga testo con tag non trovata"},
        {"FT.NR. 45 del", "Data non trovata"},
        {"FT.NR. DEL 01/02/2024", "Numero non trovato"},
        {"FT.NR. 7 DEL 31/02/2024",
         "Data \"31/02/2024\" non valida (deve essere espressa nel formato GG/MM/AAAA)"},
        {"ft.nr.123 del 5/3/2024", "123 05/03/2024"},
        {"DEL 05/03/2024 FT.NR. 1 2", "12 05/03/2024"},
        {"FT.NR. 8 DEL 05/03/2024 ore 10", "8 05/03/2024"},
        {"Integrazione della FT.NR. 123/A DEL 05/03/2024 estero", "123/A 05/03/2024"},
    };
    for (auto [description, expected] : cases) {
        sql("update RIGHE set DESCRIZIONE = :text", {{"text", description}});
        const auto found = fte::RiconosciDatiFTEsteraColl(session().IBTransaction1, 1);
        EXPECT_EQ(found.wasRecognised() ? found.Numero + u' ' + text::date(found.Data) : found.Errore,
                  expected);
    }
    // The loop leaves its last description in RIGHE, and composing the invoice as TD18 has to find
    // 123/A there.
    makeKind("TD18");
    EXPECT_EQ(compose().NumeroFatturaEsteraCollegata, "123/A");
}

} // namespace
} // namespace torvi::test

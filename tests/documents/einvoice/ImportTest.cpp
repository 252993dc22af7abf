/*
 * Feeds a hand-built document to the import of purchase invoices and checks what remains in the
 * database, in the instalment table files and in the messages to the user. The constructor
 * prepares a supplier and a document whose instalments match its total; a test alters these and
 * then calls import(). Instalments go to the database unless useTableFiles() redirects them to
 * files. Files lie outside the database transaction, so after a failure they have to be checked
 * separately.
 */
#include "documents/einvoice/Import.h"

#include "documents/einvoice/InvoiceTest.h"
#include "platform/files/Files.h"
#include "platform/tables/TableFile.h"
#include "support/Widgets.h"

namespace torvi::test {
namespace {

using enum db::FieldType;

class InvoiceImport : public InvoiceTest {
protected:
    InvoiceImport()
    {
        // ModoContabScad at 1 keeps instalments in the database, and useTableFiles() blanks it to
        // select the files. The row of 100 at 22 % makes 122, covered by two instalments of 61.
        // The document number has 21 characters and an apostrophe, so each import has to shorten
        // and quote it.
        setSetting("FTE_LineaImport", "FA");
        setSetting("ModoContabScad", "1");
        sql("insert into FORNITO (CODICE, CODICEPAGAMENTO) values ('F1', 60);"
            "insert into PAGAMENT (CODICE, TIPOPAGAMENTO) values (60, 'B')");
        document.Data = day;
        document.Numero = "2024/FE'/000000012345";
        document.AggiungiRiga(
            {.Descrizione = "Pelle", .PrezzoUnitario = 100, .PrezzoTotale = 100, .CodiceIVA = vat22});
        document.Scadenze = {{1, day, 61}, {2, day.addMonths(1), 61}};
    }

    // Gives the id of the new purchase invoice, or nothing when the failure was reported to the
    // user. Other failures are thrown, and tests catch those with errorOf().
    std::optional<int> import(const QString& type = "FATTURA")
    {
        return fte::ImportFTE(session(), document, "F1", type);
    }

    std::optional<int> importExpectingTheAnomaly()
    {
        // The handler has to be registered first, because the notice opens while import() is
        // running. It appears when the document's instalments exist already, so this is meant for
        // a repeated import.
        onNextDialog([](QWidget* notice) {
            EXPECT_THAT(textOf(notice, "LabelAvviso"), HasText("ESISTONO SCADENZE GIA´ ABBINATE"));
            takePicture(notice, "instalment-anomaly");
            click(notice, "ButtonChiudi");
        });
        return import();
    }

    /// With what the session would commit next.
    int purchaseInvoices()
    {
        // Counting in the session's own transaction also finds rows that a failed import left
        // uncommitted, which another connection could not see.
        return session().IBTransaction1.scalar("select count(*) from FATTURECAR").integer();
    }

    void useTableFiles()
    {
        // The file gives payment code 60 the type R, while the database row says B, so the type in
        // an instalment tells which source was read.
        setSetting("ModoContabScad", "");
        db::TableFile payments(installation.path("lavoro/INITAB/PAGAMENT"), "PAGAMENT.DB");
        payments.createTable({{"Codice", Integer}, {"TipoPagamento"}}, {"Codice"});
        payments.inBatch([&] { payments.appendRow({{"Codice", 60}, {"TipoPagamento", "R"}}); });

        db::Fields fields = {{"DataDocumento", Date},    {"NumeroDocumento"},    {"CodicePersona"},
                             {"TipoPagamento"},          {"DataScadenza", Date}, {"ImportoRata", Float},
                             {"ImportoDocumento", Float}};
        for (const char* name : {"NumeroRata", "TotaleRate", "CodiceInterno", "CodicePagamento", "TipoDoc",
                                 "EmessaRichiestaPagamento", "Pagato", "Raggruppato"})
            fields.push_back({name, Integer});
        db::TableFile schedule(installation.path("lavoro/SCADFOR"), "SCADFOR.DB");
        // Two instalments of one document with the same NumeroRata collide on this key.
        schedule.createTable(fields, {"DataDocumento", "NumeroDocumento", "CodicePersona", "NumeroRata"});
        // The existing record has internal code 40, so new ones must continue at 41.
        schedule.inBatch([&] {
            schedule.appendRow(
                {{"DataDocumento", day.addDays(-1)}, {"NumeroDocumento", "1"}, {"CodiceInterno", 40}});
        });
    }

    QStringList fileRecords()
    {
        db::TableFile schedule(installation.path("lavoro/SCADFOR"), "SCADFOR.DB");
        QStringList records;
        for (schedule.open(); !schedule.eof(); schedule.next())
            records << schedule.text("CodiceInterno") + u'|' + schedule.text("NumeroDocumento") + u'|' +
                           schedule.text("TipoPagamento");
        return records;
    }

    TFTE_Documento document;
};

TEST_F(InvoiceImport, WritesHeaderRowsAndInstalments)
{
    for (auto [name, value] :
         {std::pair{"FTE_RiconosciN1Bollo", "1"}, {"FTE_ContoBollo", "700"}, {"ValBolli", "2,00"}})
        setSetting(name, value);
    const TFTE_Riga stamp{
        .Descrizione = "Bollo", .PrezzoTotale = 2, .Natura = fte::VatNature::N1, .CodiceIVA = article15};
    // The article code is cut to 20 characters and the unit to METR. The description breaks before
    // "scelta" and fills a second row, which moves the stamps to rows 3 and 4. A discount of 0.005
    // is stored as null, one of 0.01 is kept.
    document.ImpostaRighe({{.CodiceValore = "L'ARTICOLO-1234567890-ABC",
                            .Descrizione = "Pelle di vitello conciata al vegetale, prima scelta, dell'anno",
                            .UnitaMisura = "METRI",
                            .PrezzoUnitario = 10.1234567,
                            .Sconto1 = 0.005,
                            .Sconto2 = 0.01,
                            .PrezzoTotale = 10,
                            .CodiceIVA = noVatCode},
                           stamp,
                           stamp});
    document.BolloVirtuale = true;
    document.TipoRitenuta = fte::WithholdingKind::RT02;
    document.AliquotaRitenuta = 0.005;
    document.TipoCassa = fte::PensionFund::TC04;
    document.ImportoContributoCassa = 4;
    document.CodiceIVACassa = vat22;

    EXPECT_EQ(import("NOTA"), 1);
    // The number loses its first character to fit into 20. The total of 8,88 is 2 + 2 for the
    // stamps and 4 + 0.88 for the pension contribution; the row of 10 has no VAT code and is not
    // in it.
    EXPECT_THAT(
        rows(
            "select LINEA, NDOCUMENTO, PAGAMENTO, TIPOCASSAPREV, NATURAIVACASSAPREV, PERCRITACC, NOTE, TOTALEDOCUMENTO from FATTURECAR"),
        ElementsAre("FA|024/FE'/000000012345|60|TC04|null|null|null|8,88"));
    // Of two identical stamp rows just the first receives account 700. Apostrophes become ´ in
    // these rows, while the header keeps the one in its number.
    EXPECT_THAT(
        rows(
            "select NRIGA, CODICEARTICOLO, DESCRIZIONE, UDM, QUANTITA, PREZZOUNITARIO, SCONTO, SCONTO2, CODIVA, CONTO "
            "from RIGHEFATTURECAR order by 1"),
        ElementsAre(
            "1|L´ARTICOLO-123456789|Pelle di vitello conciata al vegetale, prima|METR|1|10,1234567|null|0,01|null|null",
            "2|null|scelta, dell´anno|null|null|null|null|null|null|null",
            "3|null|Bollo|null|null|null|null|null|15|700", "4|null|Bollo|null|null|null|null|null|15|null",
            "5|null|Contributo cassa previdenziale|null|1|4|null|null|22|null"));
    EXPECT_EQ(scalar("select TIPOPERSONA_RITACC from FORNITO"), "RT02");
    EXPECT_THAT(
        rows(
            "select NUMERODOCUMENTO, IDDOCUMENTO, TOTALERATE, TIPOPAGAMENTO, TIPODOC, PAGATO from SCADFOR where NUMERORATA = 2"),
        ElementsAre("024/FE´/000000012345|1|2|B|1|0"));

    // The repeated import stores a second invoice but no further instalments, so their count stays
    // at 2.
    EXPECT_EQ(importExpectingTheAnomaly(), 2);
    EXPECT_EQ(scalar("select count(*) from SCADFOR"), 2);
}

TEST_F(InvoiceImport, LeavesNothingWhenAStepFails)
{
    EXPECT_FALSE(fte::ImportFTE(session(), document, "", "FATTURA"));
    EXPECT_THAT(errorOf([&] { import(QString(30, u'X')); }), HasText("creazione della testata:\r"));

    // The withholding kind makes the import update the supplier, which the other transaction's
    // lock prevents. The lock has to go before the next attempt, or that would stop at the same
    // step.
    document.TipoRitenuta = fte::WithholdingKind::RT01;
    auto lock = lockWith("update FORNITO set RAGSOC = 'x'");
    EXPECT_THAT(errorOf([&] { import(); }), HasText("aggiornamento dell'anagrafica fornitore:\r"));
    lock.reset();

    // This row makes the creation of instalments fail. The count of 1 afterwards is the row
    // itself, so nothing of the failed import stays beside it.
    sql("insert into SCADFOR (CODICEINTERNO) values (2)");
    EXPECT_FALSE(import());
    EXPECT_THAT(user.read(), ElementsAre(HasText("creazione delle scadenze:")));
    EXPECT_EQ(session().IBTransaction1.scalar("select count(*) from SCADFOR"), 1);

    // With code 22 of the constructor's row these make six different VAT codes, more than an
    // invoice can take.
    for (int code = 101; code <= 105; ++code)
        document.AggiungiRiga({.PrezzoTotale = 1, .CodiceIVA = code});
    EXPECT_FALSE(import());
    EXPECT_THAT(user.read(), ElementsAre(HasText("numero massimo di codici IVA")));
    EXPECT_EQ(purchaseInvoices(), 0);
}

TEST_F(InvoiceImport, KeepsInstalmentsInTheTableFileByDefault)
{
    useTableFiles();
    EXPECT_TRUE(import());
    EXPECT_TRUE(importExpectingTheAnomaly());
    EXPECT_THAT(fileRecords(), ElementsAre("40|1|", "41|000000012345|R", "42|000000012345|R"));
    EXPECT_THAT(rows("select distinct NDOCUMENTO from FATTURECAR"), ElementsAre("000000012345"));
}

TEST_F(InvoiceImport, TakesItsFileRecordsBackWhenItIsUndone)
{
    // The trigger refuses the commit once FATTURECAR holds a row, so the import fails at its very
    // end, with the file records already written. A rollback does not reach the file; the import
    // has to remove them itself. The exception must exist before the trigger that names it.
    sql("create exception NEGATO 'negato'");
    db::Transaction definition(otherWorkstation());
    definition.execute("create trigger NEGA on transaction commit as begin "
                       "if (exists (select 1 from FATTURECAR)) then exception NEGATO; end");
    definition.commit();
    useTableFiles();
    EXPECT_THAT(errorOf([&] { import(); }), HasText("negato"));
    EXPECT_THAT(fileRecords(), ElementsAre("40|1|"));

    // Both instalments now have number 1. The second collides with the first on the key, and the
    // first has to be taken back.
    document.Scadenze.back().NumeroRata = 1;
    EXPECT_THAT(errorOf([&] { import(); }), HasText("Errore sulla tabella"));
    EXPECT_THAT(fileRecords(), ElementsAre("40|1|"));
    EXPECT_EQ(purchaseInvoices(), 0);
}

TEST_F(InvoiceImport, LeavesAFileOfAnotherFormatAlone)
{
    useTableFiles();
    // The message must name the file, and the content must stay as it was: the import may not
    // replace a file it cannot read with a new table.
    const QString file = installation.write("lavoro/SCADFOR/SCADFOR.DB", "altro formato");
    EXPECT_FALSE(import());
    EXPECT_THAT(user.read(), ElementsAre(testing::AllOf(HasText("connessione alla tabella \"" + file),
                                                        HasText("formato leggibile"))));
    EXPECT_EQ(files::read(file), "altro formato");
    EXPECT_EQ(purchaseInvoices(), 0);

    // Without a payment code on the supplier the import succeeds, although the file is still
    // unreadable.
    sql("update FORNITO set CODICEPAGAMENTO = null");
    EXPECT_TRUE(import());
}

} // namespace
} // namespace torvi::test

/*
 * Checks the instalments of an invoice: their transfer from a Paradox file into SCADCLI, their
 * lookup by document, and the comparison of their sum with the amount due. The fixture creates the
 * file in the working folder of the installation and appends records to it, so the table must be
 * made before a record is added. The transfer then runs for invoice 1 and the resulting rows are
 * compared as text. The line name NO LINEA runs through the tests, as instalments stored under it
 * can belong to a document of another line.
 */
#include "documents/einvoice/InvoiceTest.h"
#include "documents/instalments/ScheduleFiles.h"
#include "documents/instalments/Schedules.h"
#include "platform/files/Files.h"

namespace torvi::test {
namespace {

using namespace instalments;
using enum db::FieldType;

class Instalments : public InvoiceTest {
protected:
    /// As older files are: without the IBAN and the alternative customer.
    void makeFile()
    {
        db::Fields fields = {{"DataDocumento", Date},
                             {"DataScadenza", Date},
                             {"ImportoRata", Float},
                             {"ImportoDocumento", Float}};
        for (const char* name : {"NumeroDocumento", "CodicePersona", "TipoPagamento", "DescrizioneBanca",
                                 "CodiceBancaABI", "CodiceSportelloCAB", "NContoCorrente", "Note", "Cin"})
            fields.push_back({name});
        for (const char* name : {"NumeroRata", "TotaleRate", "CodicePagamento", "CodiceBancaAppoggio",
                                 "EmessaRichiestaPagamento", "Pagato", "CodiceNsBanca", "Contabilizzato",
                                 "TipoDoc", "Raggruppato", "CodiceIntRaggrupp"})
            fields.push_back({name, Integer});
        file.createTable(fields, {"DataDocumento", "NumeroDocumento", "CodicePersona", "NumeroRata"});
        file.open();
    }

    // The amount follows from the number, so a row can be recognised by it: instalment 2 is 21.
    void addRecord(const QString& customer, int number, const QString& cin = "X")
    {
        file.appendRow({{"DataDocumento", day},
                        {"NumeroDocumento", "0007"},
                        {"CodicePersona", customer},
                        {"NumeroRata", number},
                        {"ImportoRata", 10.5 * number},
                        {"Cin", cin}});
    }

    QStringList transferred()
    {
        RibaltaScadenzePXsuFB(session(), 1);
        return stored();
    }

    // PAGATO tells the origin of a row: it is null in those added directly by the test and 0 in
    // those that came from the file.
    QStringList stored()
    {
        return rows("select LINEADOCUMENTO, IMPORTORATA, PAGATO from SCADCLI order by CODICEINTERNO");
    }

    // This only names the table; the file doesn't exist until makeFile creates it, and the first
    // test relies on that.
    db::TableFile file{installation.path("lavoro/SCADCLI"), "SCADCLI.DB"};
};

TEST_F(Instalments, AreReplacedFromTheFileAllOrNone)
{
    EXPECT_THAT(errorOf([&] { transferred(); }),
                HasText("Impossibile connettersi alla tabella paradox delle scadenze: \r"));
    // A file that can't be read as a table is refused and must keep its content. It is deleted
    // afterwards to make way for a real table of the same name.
    const QString other = installation.write("lavoro/SCADCLI/SCADCLI.DB", "altro formato");
    EXPECT_THAT(errorOf([&] { transferred(); }), HasText("formato leggibile"));
    EXPECT_EQ(files::read(other), "altro formato");
    TFile::Delete(other);

    addInstalment(1, "30/04/2024", "ALTRA");
    addInstalment(2, "30/04/2024", "NO LINEA");
    makeFile();
    // A record of another customer is no instalment of this invoice. With nothing to transfer, the
    // rows already stored stay, even the one under NO LINEA.
    addRecord("C2", 3);
    EXPECT_THAT(transferred(), ElementsAre("ALTRA|1|null", "NO LINEA|2|null"));

    addRecord("C1", 2);
    // Appended after number 2 but stored before it, and its empty Cin becomes null. The row under
    // NO LINEA is replaced along with the invoice's own, while ALTRA belongs to another line and
    // stays.
    addRecord("C1", 1, "");
    const QStringList replaced = {"ALTRA|1|null", "FT|10,5|0", "FT|21|0"};
    EXPECT_EQ(transferred(), replaced);
    EXPECT_THAT(rows("select CIN from SCADCLI where LINEADOCUMENTO = 'FT' order by NUMERORATA"),
                ElementsAre("null", "X"));

    // This Cin doesn't fit its column, so the transfer fails on a record. The earlier set must
    // then come back whole, without the deletion or part of the new rows.
    addRecord("C1", 4, "troppo lungo");
    EXPECT_THAT(errorOf([&] { transferred(); }),
                HasText("Errore interno durante il sincro scadenze paradox:\r"));
    EXPECT_EQ(stored(), replaced);
}

TEST_F(Instalments, OfAnInvoiceWithoutALineAreNotDoubled)
{
    // The instalments of such an invoice are stored under NO LINEA. The second transfer must find
    // them there and replace them, or there would be two rows.
    sql("update FATTURE set LINEA = null");
    makeFile();
    addRecord("C1", 1);
    transferred();
    EXPECT_THAT(transferred(), ElementsAre("NO LINEA|10,5|0"));
}

TEST_F(Instalments, AreFoundByLineAndSupplier)
{
    addInstalment(1, "30/04/2024");
    sql("insert into SCADFORO (CODICEINTERNO, DATADOCUMENTO, NUMERODOCUMENTO, LINEADOCUMENTO, CODICEPERSONA) "
        "values (1, '2024-03-05', '0007', 'NO LINEA', 'F1')");
    const DocumentKey own{day, "0007", "FT"}, other{day, "0007", "ALTRA"};
    EXPECT_TRUE(VerificaEsistenzaScadCli(session(), own));
    EXPECT_FALSE(VerificaEsistenzaScadCli(session(), other));
    EXPECT_FALSE(VerificaEsistenzaScadOrdCli(session(), own));
    // The instalment stored under NO LINEA answers for the line ALTRA too, but only for its own
    // supplier.
    EXPECT_TRUE(VerificaEsistenzaScadOrdFor(session(), other, "F1"));
    EXPECT_FALSE(VerificaEsistenzaScadOrdFor(session(), other, "F2"));
    EXPECT_FALSE(VerificaEsistenzaScadFor(session(), other, "F1"));

    // An instalment with a null line is found by a key without a line, and no longer by FT.
    sql("update SCADCLI set LINEADOCUMENTO = null");
    EXPECT_TRUE(VerificaEsistenzaScadCli(session(), {day, "0007", {}}));
    EXPECT_FALSE(VerificaEsistenzaScadCli(session(), own));
}

TEST_F(Instalments, MustAddUpToWhatIsDue)
{
    // Sets the rule and the amounts anew for each call, while the instalments stay as the test has
    // added them.
    const auto valid = [&](const char* mode, double total, double adjustment = 0) {
        setSetting("FTE_ValidaTotScad", mode);
        sql("update FATTURE set TOTALEDOCUMENTO = :total, SCONTOMAGGIORAZIONE = :adjustment",
            {{"total", total}, {"adjustment", adjustment}});
        return ValidaTotScadenzeFTE(session(), 1);
    };
    EXPECT_TRUE(valid("", 0.3));
    // With no instalments at all, rule "2" refuses the invoice that the empty rule lets through.
    EXPECT_FALSE(valid("2", 0.3));
    addInstalment(0.1, "30/04/2024");
    // As doubles, 0.1 + 0.2 isn't exactly 0.3, so the comparison needs a tolerance. It has to be
    // below 0.004, as 0.304 is refused. The instalment under NO LINEA counts in the sum.
    addInstalment(0.2, "31/05/2024", "NO LINEA");
    EXPECT_TRUE(valid("2", 0.3));
    // The adjustment is part of what is due: 1.3 - 1 = 0.3.
    EXPECT_TRUE(valid("", 1.3, -1));
    EXPECT_FALSE(valid("", 0.304));
    // Rule "1" accepts a sum of 0.3 against a total of 5.
    EXPECT_TRUE(valid("1", 5));
}

} // namespace
} // namespace torvi::test

/*
 * Inserts the shared starting data in its constructor, so it is in place before a derived
 * fixture's constructor or a test body runs. Rows and instalments are added afterwards through two
 * helpers that fill in the columns a test seldom cares about.
 */
#pragma once

#include "support/CompanyTest.h"

namespace torvi::test {

/// A company with a customer, VAT codes and invoice 1, number 0007 of 5 March 2024, which has no rows yet.
class InvoiceTest : public CompanyTest {
protected:
    // Codes 22 and 10 equal their rates, which lets a test turn a rate back into a code. 8 and 15
    // are both untaxed and are told apart by their nature, N3.5 and N1.
    static constexpr int vat22 = 22, vat10 = 10, exempt = 8, article15 = 15;
    const QDate day{2024, 3, 5};

    InvoiceTest()
    {
        sql(R"(
            insert into CODIVA (CODICE, ALIQUOTA, ESIGIBILITAIVA) values (22, 22, 'I');
            insert into CODIVA (CODICE, ALIQUOTA, ESIGIBILITAIVA) values (10, 10, 'D');
            insert into CODIVA (CODICE, CLASSSP2017, DESCRIZIONERIDOTTA, DESCRIZIONEESTESA)
                values (8, 'N3.5', 'N.I. art. 8', 'Non imponibile art. 8');
            insert into CODIVA (CODICE, ALIQUOTA, CLASSSP2017, DESCRIZIONEESTESA) values (15, 0, 'N1', 'Escluso art. 15');
            insert into LINEE (NOME, TIPO, CONCORREPLAFONDLETTESIVA) values ('FT', 'FT', 1);
            insert into TIPIDOC (TIPODOCUMENTO, LINEA, FATTURANOTACREDITO) values ('FATTURA', 'FT', 'F');
            insert into TIPIDOC (TIPODOCUMENTO, LINEA, FATTURANOTACREDITO) values ('NOTA', 'FT', 'N');
            insert into CLIENTI (CODICE, RAGSOC, PI, INDIRIZZO, CAP, CODICEPAESE)
                values ('C1', 'Borse Rossi', '01234567890', 'Via Roma', '50100', 'IT');
            insert into FATTURE (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, CODICECLIENTE)
                values (1, 'FT', 'FATTURA', '2024-03-05', '0007', 'C1'))");
    }

    /// One piece of an article that is named after its description.
    void addRow(const QString& description, double price, std::optional<int> vatCode = vat22, int invoice = 1)
    {
        // With quantity 1 the price serves as unit price and as amount. Passing {} as VAT code
        // stores null, while leaving it out gives 22. The row number counts on across invoices.
        sql("insert into RIGHE (CODICEFATTURA, NRIGA, CODICEARTICOLO, DESCRIZIONE, QUANTITA, PREZZOUNITARIO, IMPORTO, CODIVA) "
            "values (:invoice, :number, :article, :description, 1, :price, :price, :vat)",
            {{"invoice", invoice},
             {"number", ++rows_},
             {"article", description.left(5).toUpper()},
             {"description", description},
             {"price", price},
             {"vat", vatCode}});
    }

    void addInstalment(double amount, const QString& due, const QString& line = "FT")
    {
        // Payment code 60 and bank 1 are only referred to here; a test that checks payment details
        // has to insert them into PAGAMENT and BANCHE.
        sql("insert into SCADCLI (CODICEINTERNO, DATADOCUMENTO, NUMERODOCUMENTO, LINEADOCUMENTO, DATASCADENZA, "
            "IMPORTORATA, CODICEPAGAMENTO, CODICENSBANCA) "
            "values (gen_id(CODICEINTERNOSCADCLICOUNTER, 1), :day, '0007', :line, :due, :amount, 60, 1)",
            {{"day", day}, {"line", line}, {"due", due}, {"amount", amount}});
    }

private:
    int rows_ = 0;
};

} // namespace torvi::test

/*
 * Checks how document rows get their content: finding an article, filling a row from it, computing
 * the amount, and creating articles that don't exist yet. The fixture stores two articles, the bag
 * BORSA without an extension and the shoe SCARPA with extension 38, which is blocked. Most row
 * tests append a row with values already typed, let the module attach the article, and compare all
 * the fields as one text, so that overwritten and kept values show side by side. The last test
 * covers discounts, bank charges and commission.
 */
#include "DocumentsTest.h"
#include "platform/dataset/QueryDataset.h"
#include "platform/files/Files.h"

namespace torvi::test {
namespace {

using documents::Party;

class Rows : public DocumentsTest {
protected:
    Rows()
    {
        insert(
            "ANAMAG (ID, CODICE, ESTENSIONE, CODICE2, DESCRIZIONE1, UDM, CODIVA, PREZZOVENDITA, SCONTO1, SCONTO2, PREZZOACQUISTONETTO, STATUS, NOTE)",
            {"1, 'BORSA', null, 'B2', 'Borsa', 'PZ', 22, 10, 10, 5, 4, 0, 'A mano'",
             "2, 'SCARPA', '38', 'S2', 'Scarpa', 'PA', 22, 50, 0, 0, 20, 1, null"});
    }

    /// The row that results from typing the article into one that has quantity 3 and a discount of 50.
    QString filled(const QString& code, const documents::RowEntry& entry, bool succeeds = true)
    {
        // The extension comes last because the loop below leaves the last field out of the text.
        db::QueryDataset row(
            session().IBTransaction1,
            "select CODICEARTICOLO, DESCRIZIONE, UDM, QUANTITAINCIFRE, PREZZOUNITARIO, SCONTO, SCONTO2, SCONTO3, "
            "CODIVA, AGENTE, PERCPROVVIGIONE, IMPORTO, ESTENSIONECODICE from RIGHEDDT");
        row.tag = 1;
        row.open();
        row.append();
        row.set("CODICEARTICOLO", code);
        // Typed before the article is attached, so the result shows whether the article's own
        // discount replaces the 50.
        row.set("QUANTITAINCIFRE", 3);
        row.set("SCONTO", 50);
        EXPECT_EQ(module().AgganciaArticolo(code, "", row, entry), succeeds);
        QStringList texts;
        for (int field = 0; field < row.fieldCount() - 1; ++field)
            texts << row.text(field);
        return texts.join(u'|');
    }
};

TEST_F(Rows, FindArticlesByCodeAndExtensionOrBySecondCode)
{
    insert("APERTUREMAG (MAGAZZINO, IDAPERTURA, DATAAPERTURA)", {"1, 1, '2023-01-01'", "1, 2, '2024-01-01'"});
    // Only the third row fits, with warehouse 1 and its latest opening, 2. The 9 belongs to an
    // older opening and the 8 to another warehouse.
    insert("PROGMAG (ID, MAGAZZINO, IDAPERTURA, CODICE, QUANTITAPRESENTE)",
           {"1, 1, 1, 'BORSA', 9", "2, 2, 2, 'BORSA', 8", "3, 1, 2, 'BORSA', 7.5"});
    session().SettaParametro("MagazzinoCorrente", "1");

    const TArticolo bag = module().DecodificaArticolo("BORSA").article.value();
    EXPECT_EQ(std::tie(bag.Codice2, bag.Note, bag.QuantitaPresente), std::tuple("B2", "A mano", 7.5));
    EXPECT_TRUE(module().DecodificaArticolo("SCARPA", "38").article.value().Bloccato);
    // The extension must match exactly: neither leaving out the 38 nor adding one to BORSA finds
    // an article.
    EXPECT_FALSE(module().DecodificaArticolo("SCARPA").article);
    EXPECT_FALSE(module().DecodificaArticolo("BORSA", "38").article);

    EXPECT_EQ(module().DecodificaArticoloCod2("B2").article.value().Codice, "BORSA");
    // By second code a blocked article gives a message, whereas the search by code returns it
    // marked as blocked.
    EXPECT_EQ(module().DecodificaArticoloCod2("S2").message, "Articolo bloccato");
    EXPECT_EQ(module().DecodificaArticoloCod2("NO").message, "");
    // Without this setting an unknown code is passed over in silence.
    setSetting("ControlloTestoDoc1", "1");
    EXPECT_EQ(module().DecodificaArticoloCod2("NO").message, "Articolo inesistente");
}

TEST_F(Rows, CascadeTheDiscountsAndRoundAwayFromZero)
{
    // The discounts apply one after the other: 10 × 3 = 30, less 10% is 27, less 5% is 25.65.
    // Halves are rounded away from zero on both sides, so 0.125 gives 0.13 and -0.125 gives -0.13.
    // A product too large for a double gives 0.
    const std::pair<documents::RowFigures, double> cases[] = {
        {{10, 3, 10, 5, 0}, 25.65}, {{10, 3, 100, 50, 50}, 0}, {{100, 1, 10, 10, 10}, 72.9},
        {{0.125, 1}, 0.13},         {{0.125, -1}, -0.13},      {{1e200, 1e200}, 0}};
    for (const auto& [figures, amount] : cases)
        EXPECT_EQ(module().ImportoRigaDDT(figures), amount);
}

TEST_F(Rows, AreFilledFromTheArticle)
{
    // The sale price 10 comes with the article's discounts 10, 5 and 0, which replace the typed
    // 50.
    EXPECT_EQ(filled("BORSA", {.agent = 4}), "BORSA|Borsa|PZ|3|10|10|5|0|22|4||25,65");
    // For a supplier the net purchase price 4 applies and the typed discount stays: 3 × 4 less 50%
    // is 6. The given VAT code goes before the article's 22, and the agent is left out.
    EXPECT_EQ(filled("BORSA", {.party = Party::Supplier, .vatCode = 10, .agent = 4}),
              "BORSA|Borsa|PZ|3|4|50|||10|||6");
    // With a read-only code nothing is filled, yet the call succeeds.
    EXPECT_EQ(filled("BORSA", {.codeIsReadOnly = true}), "BORSA|||3||50||||||");
    EXPECT_EQ(filled("MANCA", {}, false), "MANCA|||3||50||||||");
    EXPECT_THAT(user.read(), IsEmpty());

    setSetting("ControlloTestoDoc1", "1");
    // The file isn't a sound, and the message must appear all the same. With the check on, the
    // unknown code is also cleared from the row.
    setSetting("SUONOERROREDDTCAR", installation.write("errore.wav", "not a sound"));
    EXPECT_EQ(filled("MANCA", {}, false), "|||3||50||||||");
    EXPECT_THAT(user.read(), ElementsAre("Articolo inesistente"));
}

TEST_F(Rows, TakeTheCustomersPriceForTheTypedQuantity)
{
    db::Transaction change(otherWorkstation());
    // The price is 100 less the quantity asked for, and the commission repeats the agent, so the
    // row shows what was passed in.
    change.execute(
        "create or alter procedure TROVAPREZZICONSCONTIAGE (ARTICOLO varchar(30), ESTENSIONE varchar(3), FASCIA integer, "
        "QUANTITA double precision, DATA date, AGENTE integer) returns (PREZZONETTO double precision, "
        "SCONTOUNO double precision, SCONTODUE double precision, SCONTOTRE double precision, PROVVIGIONE double precision) "
        "as begin PREZZONETTO = 100 - QUANTITA; SCONTOUNO = 0; SCONTODUE = 0; SCONTOTRE = 50; PROVVIGIONE = AGENTE; suspend; end");
    change.commit();
    insert("CLIENTI (CODICE)", {"'C1'"});
    setSetting("DocAbilitaFasce", "1");
    setSetting("Qta1Auto", "1");

    // The price 97 was asked for the typed quantity 3, and only then was the quantity set to 1: 97
    // less 50% is 48.5.
    EXPECT_EQ(filled("BORSA", {Party::Customer, "C1", QDate(2024, 1, 1), false, {}, 4}),
              "BORSA|Borsa|PZ|1|97|0|0|50|22|4|4|48,5");
    // Another party gets the same price but neither agent nor commission.
    EXPECT_EQ(filled("BORSA", {Party::Other, "C1", QDate(2024, 1, 1), false, {}, 4}),
              "BORSA|Borsa|PZ|1|97|0|0|50|22|||48,5");
}

TEST_F(Rows, CreateMissingArticles)
{
    // The fixture wrote IDs 1 and 2 by hand, so the generator has to be moved past them.
    sql("set generator IDANAMAGCOUNTER to 2");
    const QString created =
        "select CODICE, ESTENSIONE, CODICE2, CLASSIFICAZIONE1, CLASSIFICAZIONE5, DATACREAZIONE - current_date from ANAMAG where ID > 2 order by ID";
    // With false the article is left uncommitted, which is why the read below finds nothing yet.
    EXPECT_TRUE(
        module().CodificaInAnaMAg({.code = "L'ORA", .classifications = {"A", "", "", "", "E"}}, false));
    EXPECT_FALSE(module().CodificaInAnaMAg({.code = "SCARPA", .extension = "38"}, true));
    EXPECT_THAT(user.read(), ElementsAre("Errore nella codifica dell'articolo nell'anagrafica di magazzino"));
    EXPECT_THAT(files::read("Errore.sql"), HasText("insert into ANAMAG"));
    EXPECT_THAT(rows(created), IsEmpty());

    // The commit made here also stores L'ORA, which proves that the failed article in between
    // didn't roll it back.
    EXPECT_TRUE(module().CodificaInAnaMAg({.code = "SCARPA", .extension = "39"}, true));
    EXPECT_THAT(rows(created), ElementsAre("L'ORA|null|null|A|E|0", "SCARPA|39|null|null|null|0"));
}

TEST_F(Rows, CombineThePaymentsDiscountWithTheCustomers)
{
    insert("PAGAMENT (CODICE, PERCSCONTOSULPAGAMENTO, NUMERORATE, SPESEBANCARIE)",
           {"1, 10, 3, 2.5", "2, 0.01, null, 4"});
    insert("CLIENTI (CODICE, PERCSCONTO)", {"'C1', 20"});
    insert("AGENTI (CODICE, PROVVIGIONE)", {"7, 3.5"});
    // Rule, payment, waived and expected discount. Where both apply they cascade: 10% and then 20%
    // leave 72, so 28. Rule "0" gives the payment's 10 alone. Without a payment the customer's 20
    // remains, and so it does with payment 2 and its 0.01.
    const std::tuple<const char*, std::optional<int>, bool, double> cases[] = {
        {"x", 1, false, 28}, {"0", 1, true, 10}, {"1", 1, false, 10},
        {"2", 1, true, 28},  {"2", 2, true, 20}, {"2", {}, true, 20}};
    for (const auto& [rule, payment, waived, discount] : cases) {
        module().SettaValoreTabX("ScontiDaClienteFattura", rule);
        EXPECT_EQ(module().CalcolaScontoPagamentoCliente(payment, "C1", waived), discount) << rule;
    }
    // The charge is due for each instalment, 3 × 2.5 = 7.5; a null count gives 0.
    EXPECT_EQ(module().CalcolaSpeseBancarie(1), 7.5);
    EXPECT_EQ(module().CalcolaSpeseBancarie(2), 0);
    EXPECT_EQ(module().PercProvvigioneBaseAgente(7), 3.5);
}

} // namespace
} // namespace torvi::test

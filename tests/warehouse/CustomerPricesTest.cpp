/*
 * Checks which price, second discount and commission a customer gets for an article, first through
 * PrezzoArticolo and then directly from the stored procedures. The result depends on the
 * customer's price band, the quantity, the day and the agent. The last test replaces the
 * procedures themselves, to show that the module adapts to the ones a database has.
 */
#include "platform/text/Italian.h"
#include "support/CompanyTest.h"
#include "warehouse/DMMagF.h"

namespace torvi::test {
namespace {

const QDate day(2024, 3, 15);

class CustomerPrices : public CompanyTest {
protected:
    void SetUp() override
    {
        setSetting("DocAbilitaFasce", "1");
        // FILIALE has no band of its own and is invoiced to SEDE, so it buys at band 3. That band
        // has two rows: 12.345 from one piece, without commission and ending with 2024, and 11
        // from a hundred pieces, with commission 2.
        sql("insert into ANAMAG (ID, CODICE, PREZZOVENDITA) values (1, 'A', 20);"
            "insert into AGENTI (CODICE, PROVVIGIONE) values (5, 7.5);"
            "insert into CLIENTI (CODICE, TIPOPREZZO) values ('SEDE', 3);"
            "insert into CLIENTI (CODICE, TIPOPREZZO, INTESTATARIOFATTURA) values ('FILIALE', 0, 'SEDE');"
            "insert into PREZZIFASCE (FASCIA, CODICEARTICOLO, PREZZO, SCONTO2, QUANTITAMINIMA, DATAFINEVALIDITA) "
            "values (3, 'A', 12.345, 10, 1, '2024-12-31');"
            "insert into PREZZIFASCE (FASCIA, CODICEARTICOLO, PREZZO, PROVVIGIONE, QUANTITAMINIMA) "
            "values (3, 'A', 11, 2, 100)");
    }

    /// Price, second discount and commission.
    QString terms(const warehouse::Sale& sale)
    {
        // The article starts with values that differ from the database: 99 against 20 shows
        // whether its own price was kept, and the Oma values show whether they were cleared.
        article = {.Codice = "A", .PrezzoVendita = 99, .OmaSoglia = 1, .OmaCodice = "X"};
        const bool found = TDataModuleMagF(session()).PrezzoArticolo(sale, article);
        return (found ? "" : "own ") + text::number(article.PrezzoVendita) + ' ' +
               text::number(article.Sconto2) + ' ' + text::number(article.Provvigione);
    }

    TArticolo article;
};

TEST_F(CustomerPrices, FollowBandQuantityDateAndAgent)
{
    // Quantity 0 counts as the first step. Agent 5 brings 7,5 where the band's row has no
    // commission, but the row's own 2 wins at a hundred pieces. An expired row or an unknown
    // customer falls back to the stored price 20; without a customer the article keeps 99.
    const std::pair<warehouse::Sale, const char*> cases[] = {
        {{"SEDE", day, 0}, "12,35 10 0"},  {{"FILIALE", day, 1, 5}, "12,35 10 7,5"},
        {{"SEDE", day, 100, 5}, "11 0 2"}, {{"SEDE", day.addYears(1)}, "20 0 0"},
        {{"SCONOSCIUTO", day}, "20 0 0"},  {{"", day}, "own 99 0 0"},
    };
    // Looking up by customer or by band must lead to the same terms.
    for (const char* byCustomer : {"0", "1"}) {
        setSetting("DocAbilitaFascePromoVeloci", byCustomer);
        for (const auto& [sale, expected] : cases) {
            EXPECT_EQ(terms(sale), expected) << sale.customer << byCustomer;
            EXPECT_TRUE(article.OmaSoglia == -1 && article.OmaCodice.isEmpty());
        }
    }
    setSetting("DocAbilitaFasce", "0");
    EXPECT_EQ(terms({"SEDE", day}), "own 99 0 0");
}

TEST_F(CustomerPrices, AreSelectableFromTheCompanysProcedures)
{
    const auto terms = [&](const QString& call) {
        return rows("select PREZZONETTO, SCONTODUE, PROVVIGIONE from " + call).join(';');
    };
    const auto discounted = [&](int band) {
        return rows("select round(PREZZOSCONTATO, 4) from TROVAPREZZICONSCONTI(:band, 'A', '0', 1, :day)",
                    {{"band", band}, {"day", day}})
            .join(';');
    };
    // 12.345 less 10 per cent is 11.1105; a band without prices answers -1.
    EXPECT_EQ(discounted(3), "11,1105");
    EXPECT_EQ(discounted(4), "-1");
    EXPECT_EQ(terms("TROVAPREZZICONSCONTIAGE(3, 'A', '0', 1, '2024-03-15', 5)"), "12,345|10|7,5");
    EXPECT_EQ(terms("TROVAPREZZICONSCONTIAGEPV('FILIALE', 'A', '0', 100, '2024-03-15', -1)"), "11|0|2");
}

TEST_F(CustomerPrices, ComeFromWhicheverProcedureTheCompanyHas)
{
    // The lookup by customer needs this procedure. Without it the article keeps its own price, and
    // the user sees no message.
    sql("drop procedure TROVAPREZZICONSCONTIAGEPV");
    setSetting("DocAbilitaFascePromoVeloci", "1");
    EXPECT_EQ(terms({"SEDE", day}), "own 99 0 0");

    // The parameters come in reverse order and the results as integers, so values must be matched
    // by name. The procedure returns its inputs: price 3 is the band, A/0 shows that a missing
    // extension is passed as 0. The terminator changes because the body contains semicolons.
    sql(R"(drop procedure TROVAPREZZICONSCONTIAGE; set term ^;
        recreate procedure TROVAPREZZICONSCONTI (DATA date, QUANTITA integer, ESTENSIONE varchar(3),
            ARTICOLO varchar(30), FASCIA integer)
        returns (PREZZONETTO integer, SCONTOUNO integer, SCONTODUE integer, SCONTOTRE integer,
            PROVVIGIONE integer, OMA_SOGLIA integer, OMA_CODICE varchar(30), OMA_QUANTITA integer)
        as begin
            PREZZONETTO = FASCIA; OMA_CODICE = ARTICOLO || '/' || ESTENSIONE; OMA_QUANTITA = QUANTITA;
        end^)");
    EXPECT_EQ(terms({"FILIALE", day, 6}), "3 0 0");
    EXPECT_EQ(article.OmaCodice, "A/0");
    // A null threshold and a column that the procedure lacks both become -1.
    EXPECT_THAT((QList{article.OmaSoglia, article.OmaQuantita, article.OmaMultipli}), ElementsAre(-1, 6, -1));
    EXPECT_THAT(user.read(), IsEmpty());
}

} // namespace
} // namespace torvi::test

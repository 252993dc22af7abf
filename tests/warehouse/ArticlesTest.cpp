/*
 * Checks how rows of a supplier catalogue become warehouse articles, then the helpers that issue
 * article codes, follow predecessors, describe purchases and size the handheld display. The
 * catalogue sits in a second database, while the resulting articles and price histories are read
 * back from the company's own. Within a test the calls build on one another: a later transfer
 * fails or succeeds because of the articles that an earlier one left, so their order matters.
 */
#include "StockTest.h"
#include "platform/files/Files.h"
#include "warehouse/Handheld.h"

namespace torvi::test {
namespace {

class Catalogue : public CompanyTest {
protected:
    void SetUp() override
    {
        // The copy has to be in place before IBDatabase2 opens it, hence the ASSERT: without the
        // file the rest of the setup makes no sense.
        const QString path = installation.path("dati/listini.fdb");
        ASSERT_TRUE(TFile::Copy(Installation::databaseTemplate("catalogue"), path));
        session().IBDatabase2.open({path});
        // Row 2 alone brings an extension of its own. The two prices are texts, one with a comma
        // and one with a dot, and a transfer must read them as 12,5 and 20,25.
        for (const char* row : {"1, 'A', null", "2, 'B', '380'", "3, 'C', null"}) {
            session().IBTransaction2.execute(
                QString(
                    "insert into LISTINO (ID, CODICE, ESTENSIONE, CODICEFORN, DESCRIZIONE, INFO1, PRLISTINO, "
                    "PREZZOVEN) values (") +
                row + ", 'F1', 'Fibbia', '', '12,5', '20.25')");
        }
        session().IBTransaction2.commit();
        // Supplier F1 gets the extension FIB, which a single transfer uses when its caller gives
        // none.
        sql("insert into CASEFORN values ('F1', 'FIB')");
        // Sale prices go to list 1 and supplier list prices to list 2, the IDLISTSC values seen in
        // the histories.
        setSetting("IDListStoPrVen", "1");
        setSetting("IDListStoPrPubl", "2");
    }

    const QString failure = "Errore interno SQL. Ribaltamento articolo fallito.";
    const QString articles = "select CODICE, ESTENSIONE, STATUS from ANAMAG order by ID";
    const QString histories =
        "select IDLISTSC, CODICEARTICOLO, ESTCODICE, PREZZO from LISTSCDTNET order by 2, 1";
};

TEST_F(Catalogue, ARowBecomesAnArticleWithItsBrandAndPriceHistories)
{
    TDataModuleMagF module(session());
    const warehouse::Transfer first = module.RiversaArtListinoInAnaMag(1, {"X"}, "L");
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.extension, "FIB");
    EXPECT_THAT(rows("select FORNITORE, DESCRIZIONE1, INFO1, PREZZOLISTINOFORNITORE, PREZZOVENDITA, "
                     "DATACREAZIONE - current_date from ANAMAG where ID = :id",
                     {{"id", first.articleId}}),
                ElementsAre("F1|Fibbia|null|12,5|20,25|0"));

    // From here a transfer also records the supplier's price in list 2. X was moved before, so it
    // has a history in list 1 alone, while Y gets both.
    setSetting("AbilitaScoBasePrVendita", "1");
    EXPECT_TRUE(module.RiversaArtListinoInAnaMag(1, {"Y", "390"}, "M").succeeded);
    // X with FIB exists already, and the catalogue has no row 99. Both cases give the same message
    // and add no article.
    EXPECT_EQ(module.RiversaArtListinoInAnaMag(1, {"X"}, "M").error, failure);
    EXPECT_EQ(module.RiversaArtListinoInAnaMag(99, {"Z"}, "M").error, failure);
    EXPECT_THAT(rows(articles), ElementsAre("X|FIB|2", "Y|390|0"));
    EXPECT_THAT(rows(histories), ElementsAre("1|X|FIB|20,25", "1|Y|390|20,25", "2|Y|390|12,5"));
}

TEST_F(Catalogue, ARangeIsTransferredWholeOrNotAtAll)
{
    TDataModuleMagF module(session());
    // Row 2 becomes an article here, so the range 1 to 3 below meets a duplicate and must give up
    // A and C too.
    EXPECT_TRUE(module.RiversaArtMulListinoInAnaMag(2, 2, "M").succeeded);
    EXPECT_EQ(module.RiversaArtMulListinoInAnaMag(1, 3, "M").error, failure);
    EXPECT_THAT(files::read("Errore.sql"), HasText("insert into ANAMAG"));

    // Of the IDs 3 to 9 just 3 exists; gaps are no error, and the result carries the ID of the
    // last article made.
    const int last = module.RiversaArtMulListinoInAnaMag(3, 9, "M").articleId;
    EXPECT_EQ(scalar("select ID from ANAMAG where CODICE = 'C'").integer(), last);
    // Unlike a single transfer, a range keeps an empty extension instead of taking FIB, leaves
    // STATUS null and writes no price history.
    EXPECT_THAT(rows(articles), ElementsAre("B|380|null", "C|null|null"));
    EXPECT_THAT(rows(histories), IsEmpty());
}

TEST(ArticleCodes, GetTheirCheckDigitAndAFileName)
{
    // Weights 1 and 3 alternate over the twelve digits: the sum is 89, so 1 completes it to 90. In
    // the next case the thirteenth digit, 7, does not count: twelve zeros give 0.
    EXPECT_EQ(TDataModuleMagF::ApplicaDigitEAN("400638133393"), "4006381333931");
    EXPECT_EQ(TDataModuleMagF::ApplicaDigitEAN("0000000000007"), "00000000000070");
    for (const char* code : {"40063813339", "40063813339X"})
        EXPECT_THROW(TDataModuleMagF::CalcolaDigitEAN(code), Error) << code;
    // Each forbidden character becomes two dashes, so the seven in a row after c give fourteen;
    // the dot stays.
    EXPECT_EQ(TDataModuleMagF::EscapeNomeFile("a\\b:c/*?\"<>|.d"), "a--b--c--------------.d");
}

using ArticleDetails = StockTest;

TEST_F(ArticleDetails, RandomCodesAreNeverIssuedTwice)
{
    TDataModuleMagF first(session());
    TDataModuleMagF second(session());
    QStringList codes;
    // A code of one character has 36 possible values. Two modules take turns, so the full alphabet
    // comes out only if each respects what the other has issued; the next draw must then fail.
    for (int draw = 0; draw < 36; ++draw)
        codes << (draw % 2 ? first : second).GeneraCodiceRandom(1);
    codes.sort();
    EXPECT_EQ(codes.join(""), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_THAT(errorOf([&] { first.GeneraCodiceRandom(1); }), HasText("esauriti"));
    EXPECT_THROW(first.GeneraCodiceRandom(0), Error);

    // A code of 31 characters is returned even though recording it fails, and the user is told.
    EXPECT_EQ(first.GeneraCodiceRandom(31).size(), 31);
    EXPECT_THAT(user.read(), ElementsAre("Errore interno durante l'inserimento del RANDOMCODE"));
}

TEST_F(ArticleDetails, OnlyOneCustomisationHasThirdCodes)
{
    sql("insert into ANAMAG (ID, CODICE, ESTENSIONE, CODICE3) values (1, 'A', '370', '');"
        "insert into ANAMAG (ID, CODICE, ESTENSIONE, CODICE3) values (2, 'A', '380', 'K9')");
    // Under the default customisation there is no third code: the result is empty and the user
    // gets a message.
    EXPECT_EQ(module().GeneraCodice3RandomDaCodice1("A"), std::nullopt);
    EXPECT_THAT(user.read(), ElementsAre(HasText("GeneraCodice3Random non trovata")));

    setSetting("ModelloPersonalizzazioni", "BIXA2012");
    // An article with the same code under another extension already has K9, so it is reused and
    // the empty one is passed over. B has none, so five characters are drawn and recorded in
    // RANDOMCODE.
    EXPECT_EQ(module().GeneraCodice3RandomDaCodice1("A"), "K9");
    const QString drawn = module().GeneraCodice3RandomDaCodice1("B").value();
    EXPECT_EQ(drawn.size(), 5);
    EXPECT_THAT(rows("select CODICE from RANDOMCODE"), ElementsAre(drawn));
}

TEST_F(ArticleDetails, TheChainOfPredecessorsEndsAtItsRootAForkOrACircle)
{
    sql("insert into ANAMAG (ID, CODICE) values (1, 'A');"
        "insert into ANAMAG (ID, CODICE, CODICEPRECEDENTE) values (2, 'B', 'A');"
        "insert into ANAMAG (ID, CODICE, CODICEPRECEDENTE) values (3, 'C', 'B');"
        "insert into DISTLAV values (7, 'C', 2);"
        "insert into DISTART values (7, 'filo', 2); insert into DISTART values (7, 'pelle', 1)");
    // Flattens the chain to text, oldest article first, each followed by its cycles and their
    // components.
    const auto chain = [&] {
        QStringList words;
        for (const TArticoloCatenaLunt& link : module().ComponiCatenaLunt("C")) {
            words << link.Codice;
            for (const TDistLavCatenaLunt& cycle : link.DistLav)
                words << QString::number(cycle.IdDistLav) << cycle.Componenti;
        }
        return words.join(u' ');
    };
    // A has no predecessor and is left out. The components follow their third column, so pelle (1)
    // comes before filo (2).
    EXPECT_EQ(chain(), "B C 7 pelle filo");
    // Closing the circle gives A a predecessor, so it now appears, and the walk stops on coming
    // back to C.
    sql("update ANAMAG set CODICEPRECEDENTE = 'C' where CODICE = 'A'");
    EXPECT_EQ(chain(), "A B C 7 pelle filo");
    // Two cycles on C make a fork: the walk goes no further back, and 8 precedes 7 by its lower
    // third column.
    sql("insert into DISTLAV values (8, 'C', 1)");
    EXPECT_EQ(chain(), "C 8 7 pelle filo");
}

TEST_F(ArticleDetails, DescribeTheLastPurchaseAndItsOperation)
{
    sql("insert into DIVISE values ('USD', 'Dollaro');"
        "update CAUMAG1 set NOMEOPERAZIONE = 'DDT <RifNumDoc> del <RifDataDoc> (<RifNumDoc>)' where CODICE = 'ACQ'");
    EXPECT_EQ(module().ComponiNomeOperazione("ACQ", "15", {2024, 2, 1}), "DDT 15 del 01/02/2024 (15)");

    // 200 plus 5 per cent charges gives 210. The January purchase is older and the April movement
    // is a sale, so neither replaces it.
    move("ACQ", 1, {{"PREZZO", 200}, {"PERCONERI", 5}, {"MOVINVALUTA", 1}, {"CODICEVALUTA", "USD"}});
    move("ACQ", 1, {{"PREZZO", 7}, {"DATA", "01/01/2024"}});
    move("VEN", 1, {{"PREZZO", 9}, {"DATA", "01/04/2024"}});
    EXPECT_THAT(module().CalcolaInformazioniAggiuntive(article), testing::FieldsAre(5, 210, "Dollaro"));
    move("ACQ", 1, {{"PREZZO", 8}, {"DATA", "01/05/2024"}});
    EXPECT_THAT(module().CalcolaInformazioniAggiuntive(article), testing::FieldsAre(0, 8, ""));
}

TEST_F(ArticleDetails, TheHandheldsScaleIsTheUsersOrTheScreens)
{
    EXPECT_EQ(warehouse::handheldCoefficient(session(), {240, 320}), 0);
    EXPECT_EQ(module().CoefficienteTerminalino(), 250);
    // The user's value wins over the screen's 250, and a text that is no number gives 0 rather
    // than the screen's value.
    for (const auto& [chosen, expected] : {std::pair{"120", 120}, {"molto", 0}}) {
        session().SettaParametro("CoefficienteTerminalino", chosen);
        EXPECT_EQ(module().CoefficienteTerminalino(), expected);
    }
}

} // namespace
} // namespace torvi::test

/*
 * Checks the dated price lists and the prices stored on the article, and how a change in one
 * reaches the other. The first tests add prices to a list and watch the validity dates of their
 * neighbours; then a table compares how the operations treat a price that already starts today.
 * The last two follow the calculation between cost, markup and sale price. Results are read back
 * as committed data, so a test commits IBTransaction1 itself where the operation does not.
 */
#include "platform/files/Files.h"
#include "support/CompanyTest.h"
#include "warehouse/DMMagF.h"

namespace torvi::test {
namespace {

const QDate today = QDate::currentDate();
const warehouse::ListedArticle listed = {{"A"}, 4};

class PriceLists : public CompanyTest {
protected:
    void SetUp() override
    {
        // The same code exists with and without an extension, to show whether an operation touches
        // one article or both.
        sql("insert into ANAMAG (ID, CODICE) values (1, 'A');"
            "insert into ANAMAG (ID, CODICE, ESTENSIONE) values (2, 'A', '380')");
        module.emplace(session());
    }

    /// Days are counted from today.
    void list(double price, std::optional<int> start)
    {
        // The list stores a missing extension as 0. Without a start the date is null, a price
        // valid since ever.
        sql("insert into LISTSCDTNET (IDLISTSC, CODICEARTICOLO, ESTCODICE, PREZZO, DATAINIZIOVALIDITA) "
            "values (4, 'A', '0', :price, :start)",
            {{"price", price}, {"start", start ? today.addDays(*start) : QDate()}});
    }

    QStringList committedList()
    {
        // Dates become distances from today, so the expected texts hold on whichever day the test
        // runs.
        return rows("select PREZZO, DATAINIZIOVALIDITA - current_date, DATAFINEVALIDITA - current_date "
                    "from LISTSCDTNET order by 2");
    }

    std::optional<TDataModuleMagF> module;
};

TEST_F(PriceLists, ANewPriceClosesTheOneInForceAndYieldsToTheNext)
{
    list(5, {});
    EXPECT_TRUE(module->AggiornaStoricoPrezziPubblico(listed, 6, false));
    // A price without a start date is not closed when a new one begins.
    EXPECT_THAT(committedList(), ElementsAre("5|null|null", "6|0|null"));
    EXPECT_EQ(module->PrezzoDaListSc(listed, today), 6);
    EXPECT_EQ(module->PrezzoDaListSc(listed, today.addDays(-1)), 5);
    // The article with extension 380 is not in the list, and its price is 0 rather than that of
    // plain A.
    EXPECT_EQ(module->PrezzoDaListSc({{"A", "380"}, 4}, today), 0);
    // Forcing a price of 0 removes today's row and leaves the older one.
    EXPECT_TRUE(module->AggiornaStoricoPrezziVenditaForza(listed, 0));
    EXPECT_THAT(committedList(), ElementsAre("5|null|null"));

    sql("delete from LISTSCDTNET");
    list(10, -100);
    list(30, 20);
    {
        // The block limits the life of the lock: both operations fail while it is held, and the
        // same change can succeed after it.
        const auto lock = lockWith("update LISTSCDTNET set PREZZO = PREZZO");
        EXPECT_FALSE(module->AggiornaStoricoPrezziVendita(listed, 20, false));
        EXPECT_FALSE(module->AggiornaStoricoPrezziPubblico(listed, 20, false));
        EXPECT_THAT(user.read(),
                    ElementsAre(HasText("prezzo vendita in vigore"), HasText("al pubblico in vigore")));
        EXPECT_THAT(files::read("Errore.sql"), HasText("update LISTSCDTNET"));
    }
    EXPECT_TRUE(module->AggiornaStoricoPrezziVendita(listed, 20, true));
    // The old price ends yesterday, and the new one ends on day 19, the day before the price that
    // starts on day 20.
    EXPECT_THAT(committedList(), ElementsAre("10|-100|-1", "20|0|19", "30|20|null"));
}

TEST_F(PriceLists, EachOperationSettlesASecondPriceOfTheDayInItsOwnWay)
{
    // The answer is queued first, as the operation asks during the call.
    const auto asking = [&](ui::Answer answer) {
        user.willAnswer(answer);
        return module->AggiornaStoricoPrezziVendita(listed, 20, true);
    };
    // The list's price, then the article's sale price and supplier's list price.
    const std::pair<std::function<bool()>, const char*> cases[] = {
        {[&] { return module->AggiornaStoricoPrezziVendita(listed, 20, false); }, "10,5|10,5|2"},
        {[&] { return asking(ui::Answer::Yes); }, "20|1|2"},
        {[&] { return asking(ui::Answer::No); }, "10,5|10,5|2"},
        {[&] { return module->AggiornaStoricoPrezziVenditaForza(listed, 20); }, "20|1|2"},
        {[&] { return module->AssegnaStoricoPrezziVendita(listed, 20); }, "10,5|20|2"},
        {[&] { return module->AggiornaStoricoPrezziPubblico(listed, 20, true); }, "20|1|2"},
        {[&] { return module->AggiornaStoricoPrezziPubblico(listed, 20, false); }, "10,5|1|2"},
        {[&] { return module->SincStoricoVendita(listed, 20, true); }, "10,5|10,5|2"},
        {[&] { return module->SincStoricoVendita(listed, 10.5, true); }, "10,5|1|2"},
        {[&] { return module->SincStoricoPubbl(listed, 20, true); }, "10,5|10,5|10,5"},
        {[&] { return module->SincStoricoPubblico(listed, 20, true); }, "10,5|1|2"},
    };
    for (int number = 0; const auto& [operation, expected] : cases) {
        SCOPED_TRACE(++number);
        // Each case starts from the same prices. The markup is 0, so a list price passes unchanged
        // to the sale price, as in the SincStoricoPubbl case.
        sql("delete from LISTSCDTNET;"
            "update ANAMAG set PREZZOVENDITA = 1, PREZZOLISTINOFORNITORE = 2, PERCRICARICOVENDITA = 0");
        list(10.5, 0);
        EXPECT_TRUE(operation());
        EXPECT_THAT(
            rows(
                "select PREZZO, PREZZOVENDITA, PREZZOLISTINOFORNITORE from LISTSCDTNET, ANAMAG where ID = 1"),
            ElementsAre(expected));
    }
    // The question quotes the price already listed, not the 20 being offered.
    EXPECT_THAT(user.read(),
                testing::Each("Nel listino è già presente il prezzo vendita 10,5 con data inizio validità " +
                              today.toString("dd/MM/yyyy") + ". Confermi cambio prezzo?"));
}

TEST_F(PriceLists, ReconcilingListsAMissingPriceAndCommitsOnlyWhenAsked)
{
    list(30, 20);
    // A price of 0 is accepted but adds nothing. The next call lists 7 but leaves the commit to
    // the caller, so it is not visible yet.
    EXPECT_TRUE(module->SincStoricoVendita(listed, 0, true));
    EXPECT_TRUE(module->SincStoricoVendita(listed, 7, false));
    EXPECT_THAT(committedList(), ElementsAre("30|20|null"));
    session().IBTransaction1.commit();
    EXPECT_THAT(committedList(), ElementsAre("7|0|19", "30|20|null"));
}

TEST_F(PriceLists, ASalePriceSetsTheMarkupOfEveryExtension)
{
    // A cost of 100 and a price of 150 give a markup of 50. A cost of 0 allows no markup, so it is
    // 0; a missing cost becomes the price itself. The cost is changed on the first article alone,
    // yet both end up with the same three values.
    for (const auto& [cost, expected] :
         {std::pair{"100", "100|50|150"}, {"0", "0|0|150"}, {"null", "150|0|150"}}) {
        sql(QString("update ANAMAG set NETTOPIUONERI = ") + cost + " where ID = 1");
        EXPECT_TRUE(module->RiassegnaPrezzoVendita({"A"}, 150));
        session().IBTransaction1.commit();
        EXPECT_THAT(rows("select NETTOPIUONERI, PERCRICARICOVENDITA, PREZZOVENDITA from ANAMAG"),
                    ElementsAre(expected, expected));
    }
}

TEST_F(PriceLists, AListPriceRunsDownToTheSalePrice)
{
    const struct {
        double listPrice, firstDiscount;
        std::optional<double> baseDiscount;
        const char* expected; ///< Net price, cost, markup, sale price.
    } cases[] = {
        {200, 10, {}, "171|174,42|40|244,188"}, {200, 10, 0, "171|174,42|40|244,188"},
        {0, 10, {}, "50|51|40|71,4"},           {200, 100, {}, "0|0|40|0"},
        {200, 0, 3.1, "190|193,8|0|193,8"},     {200, 100, 25, "0|0|0|150"},
        {200, 10, 100, "171|174,42|-100|0"},
    };
    setSetting("IDFasciaScoBase", "9");
    for (const auto& [listPrice, firstDiscount, baseDiscount, expected] : cases) {
        // A case without base discount still gets a row with 50 per cent, but in band 8, which
        // must be ignored because the setting names band 9.
        sql("update ANAMAG set SCONTO1 = :first, SCONTO2 = 5, PERCONERI = 2, PERCRICARICOVENDITA = 40, "
            "PREZZOACQUISTONETTO = 50, NETTOPIUONERI = 60, PREZZOVENDITA = 70; delete from PREZZIFASCE;"
            "insert into PREZZIFASCE (FASCIA, CODICEARTICOLO, SCONTO1) values (:band, 'A', :base)",
            {{"first", firstDiscount}, {"band", baseDiscount ? 9 : 8}, {"base", baseDiscount.value_or(50)}});
        EXPECT_TRUE(module->RiassegnaPrezzoListinoForn({"A", "380"}, listPrice));
        session().IBTransaction1.commit();
        EXPECT_THAT(
            rows("select PREZZOACQUISTONETTO, NETTOPIUONERI, round(PERCRICARICOVENDITA, 6), PREZZOVENDITA "
                 "from ANAMAG order by ID"),
            ElementsAre("50|60|40|70", expected));
    }
}

} // namespace
} // namespace torvi::test

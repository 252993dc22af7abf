/*
 * Checks the stock summary that PROGMAG keeps for an article, warehouse and opening. Two
 * implementations fill it from movements and orders: the batch calculator, which takes a list of
 * articles, and the warehouse module, which takes one. Most tests run both and compare the rows,
 * first on a small history worked out by hand and then on a generated one. Others pin down where
 * the two differ on purpose of the expectations, and what is left after a failure.
 */
#include "StockTest.h"
#include "platform/files/Files.h"
#include "session/helpers/Dates.h"
#include "warehouse/stock/RicalcolatoreProgressivi.h"

#include <QRandomGenerator>

namespace torvi::test {
namespace {

const QDate lastDay(2024, 6, 30);
// The period used by default: warehouse 1, opening 2, up to and including the last day.
const warehouse::Period period = {.warehouse = 1, .opening = 2, .end = lastDay};

class Progressives : public StockTest {
protected:
    // Warehouse and date are set before the articles are added, and the recalculation comes last.
    void byBatch(const QStringList& codes = {"A"}, QDate day = lastDay)
    {
        TRicalcolatoreProgressivi batch(session().IBTransaction1, session());
        batch.SettaMagazzinoData(1, day);
        for (const QString& code : codes)
            batch.AggiungiArticolo(code, "");
        batch.Ricalcola(true);
    }

    void byModule(const QString& code = "A")
    {
        EXPECT_EQ(module().RicalcoloProgMag(period, {code}).error, "");
    }

    QString row(const QString& columns)
    {
        return rows("select " + columns + " from PROGMAG where IDAPERTURA = 2").join(';');
    }

    /// The columns as the batch writes them, then as the module does.
    QStringList byBoth(const QString& columns)
    {
        // The module runs second, over the row that the batch has left, so each column must be
        // written again or rightly kept.
        byBatch();
        const QString first = row(columns);
        byModule();
        return {first, row(columns)};
    }
};

TEST_F(Progressives, FillEveryColumnFromTheMovementsThatCount)
{
    // The row exists beforehand with values that no movement supplies: its ID, minimum stock and
    // location must survive, and the 4 defective pieces are the starting point for that count.
    sql("insert into PROGMAG (ID, MAGAZZINO, IDAPERTURA, CODICE, GIACENZAINIZIALEDIF, SCORTAMINIMA, UBICAZIONE) "
        "values (50, 1, 2, 'A', 4, 9, 'B-1')");
    move("APE", 10, {{"DATA", "01/01/2024"}, {"PREZZO", 5}});
    move("VEN", 5, {{"DATA", "01/02/2024"}});
    // Two purchases share a document date, so the higher row number decides that the last price is
    // 8.
    move("ACQ", 6, {{"PREZZO", 8}, {"RIFDATADOC", "28/02/2024"}, {"RIFNRIGADOC", 2}});
    move("ACQ", 4, {{"PREZZO", 3}, {"RIFDATADOC", "28/02/2024"}, {"RIFNRIGADOC", 1}});
    move("RESO", 15, {{"PREZZO", 1}});
    move("ROTTO", 1);
    move("PREC", 2);
    move("PRES", 1234567.89);
    for (const char* ignored : {"CHI", "NULLA", "IGNOTA"})
        move(ignored, 1000);
    // Each of these loads misses the period by one condition: too early, too late, another
    // warehouse or another extension. The quantity of 1000 would make a wrong inclusion obvious.
    for (const db::Param& elsewhere : db::Params{{"DATA", "31/12/2023"},
                                                 {"DATA", "01/07/2024"},
                                                 {"MAGAZZINO", 2},
                                                 {"ESTENSIONECODICEART", "380"}})
        move("RESO", 1000, {elsewhere});
    // Open quantity is 10 - 3 - 1 = 6, and the order counts although it dates from long before the
    // opening. With the next one ORDINICLI is 8.
    order("CLI", 10, {{"QUANTITAEVASA", 3}, {"QUANTITAANNULLATA", 1}, {"DATA", "01/01/2020"}});
    order("CLI", 2, {{"NOECOMMERCE", 1}});
    order("FOR", 7, {{"NOECOMMERCE", 1}});
    order("FOR", 1000, {{"DATA", "01/07/2024"}});

    using testing::Each;
    // Present stock is 10 - 5 + 10 + 15 - 1 = 29; pre-loads and pre-unloads have their own columns
    // and do not enter it. Defective pieces are the 4 already there plus 1.
    EXPECT_THAT(
        byBoth("QUANTITAPRESENTE, QACQUISTATA, QVENDUTA, QALTRICARICHI, QALTRISCARICHI, QPRECARICATA, "
               "QPRESCARICATA, QUANTITADIFETT"),
        Each("29|10|5|15|1|2|1234567,89|5"));
    EXPECT_THAT(
        byBoth(
            "ORDINICLI, ORDINIFOR, QNOECOMMERCECLI, QNOECOMMERCEFOR, ULTIMADATAVENDITA, ULTIMADATAACQUISTO, "
            "ULTIMOPREZZOACQUISTO, ID, SCORTAMINIMA, UBICAZIONE"),
        Each("8|7|2|7|01/02/2024|28/02/2024|8|50|9|B-1"));
    // The average is (50 + 48 + 12) / 20 = 5,5, opening stock included. The weighted one follows
    // the stock: 5 pieces left at 5, then 60 for 10 and 15 for 15 make 100 / 30 = 3,33.
    EXPECT_THAT(byBoth("PREZZOMEDIO, PREZZOMEDIOPONDERATO, STATUSNEGATIVITA"), Each("5,5|3,33|0"));
    setSetting("CriteriCalcoloPrMedPonderato", "1");
    EXPECT_THAT(byBoth("PREZZOMEDIOPONDERATO"), Each("5,5"));

    EXPECT_EQ(module().DecodificaGiacenzaIniziale(period, article), 10);
    EXPECT_EQ(module().DecodificaPrezzoMedioIniziale(period, article), 5);
    // Without an opening there is no lower date, so the load of 31 December 2023 joins in: 29 +
    // 1000.
    EXPECT_EQ(module().CalcolaQuantitaPresente({.warehouse = 1, .end = lastDay}, article), 1029);
    // Without the opening stock the average covers the purchases alone: 60 / 10 = 6.
    EXPECT_EQ(module().PrezzoMedioPerPeriodo({.warehouse = 1}, article).price, 6);
    EXPECT_DOUBLE_EQ(module().PrezzoMedioPerMovimento({1, 2}, article, false).price, 5.5);
}

TEST_F(Progressives, BothRoadsAgreeOnAGeneratedHistory)
{
    const QStringList codes = {"A", "B", "C", "D", "E", "F"};
    // The database finds a reason's code also with blanks after it.
    const QStringList reasons = {"ACQ",   "ACQ",  "ACQ",  "VEN",   "VEN ", "RESO",
                                 "ROTTO", "PREC", "PRES", "NULLA", "CHI",  "X"};
    // A fixed seed repeats the same history on each run, so a difference can be reproduced.
    QRandomGenerator random(7);
    const auto pick = [&](const QStringList& list) { return list[random.bounded(list.size())]; };
    const auto cents = [&] { return random.bounded(100, 9000) / 100.0; };
    // An opening movement for each article ensures an average price above zero, which is checked
    // further down.
    for (const QString& code : codes)
        move("APE", cents() * 2, {{"CODICEARTICOLO", code}, {"DATA", "01/01/2024"}, {"PREZZO", cents()}});
    for (int count = 0; count < 300; ++count) {
        const db::Param code = {"CODICEARTICOLO", pick(codes)};
        // The range runs from 220 days before the last day to 19 after it, so some movements fall
        // outside the period at both ends.
        const QDate day = lastDay.addDays(random.bounded(-220, 20));
        if (count % 5 == 0)
            order(pick({"CLI", "FOR"}), cents(), {code, {"DATA", day}, {"NOECOMMERCE", count % 2}});
        else
            // A day's purchases differ in their document's row, or have none, and a document may be older.
            move(pick(reasons), cents(),
                 {code,
                  {"DATA", day},
                  {"RIFDATADOC", count % 7 == 0 ? db::Value() : db::Value(day.addDays(-random.bounded(3)))},
                  {"RIFNRIGADOC", count % 3 == 0 ? db::Value() : db::Value(random.bounded(1, 4))},
                  {"PREZZO", cents()}});
    }

    const auto takeRows = [&] {
        // The IDs depend on who created the row, so they are replaced by one derived from the
        // code, such as 1065 for A. Deleting the rows afterwards makes the next implementation
        // start from nothing.
        sql("update PROGMAG set ID = ascii_val(CODICE) + 1000");
        const auto written = db::Transaction(otherWorkstation()).all("select * from PROGMAG order by CODICE");
        sql("delete from PROGMAG");
        return written;
    };
    // The settings are not reset between passes, so the third runs with the second's switched on
    // as well.
    for (const char* setting : {"Nessuna", "MetodoCalcoloPrezzoMedio", "CriteriCalcoloPrMedPonderato"}) {
        setSetting(setting, "1");
        // Naming the articles twice must not produce a second row for them.
        byBatch(codes + codes);
        const std::vector<db::Row> expected = takeRows();
        for (const QString& code : codes)
            byModule(code);
        const std::vector<db::Row> actual = takeRows();

        ASSERT_EQ(std::ssize(expected), codes.size());
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t index = 0; index < actual.size(); ++index) {
            // Two zeros would agree without proving anything.
            EXPECT_GT(actual[index].number("PREZZOMEDIO"), 0);
            for (const auto& [column, value] : expected[index].asParams()) {
                // Rounding twice can shift the last cent: 1,0046 becomes 1,005 and then 1,01, but
                // 1,00 when rounded once. The tolerance is that cent plus a little for floating
                // point.
                if (column ==
                    u"PREZZOMEDIOPONDERATO") // the module rounds it to 3 decimals before the column does to 2
                    EXPECT_NEAR(actual[index].number(column), value.number(), 0.0101) << setting;
                else
                    EXPECT_EQ(actual[index].value(column), value) << setting << ' ' << column;
            }
        }
    }
}

TEST_F(Progressives, TheRoadsDifferOnEmptyExtensionsOldOrdersCrumbsAndUnknownMethods)
{
    move("ACQ", 0.005, {{"PREZZO", 4}});
    move("RESO", 3, {{"ESTENSIONECODICEART", ""}});
    order("CLI", 2, {{"DATA", "31/12/1989"}});
    // The batch counts the empty extension, the order from 1989 and the average of a purchase of
    // 0,005 pieces. The module leaves out all three.
    EXPECT_THAT(byBoth("QALTRICARICHI, ORDINICLI, PREZZOMEDIO"), ElementsAre("3|2|4", "0|0|0"));

    move("ACQ", 12.34, {{"PREZZO", 4}});
    // For a method of 2 the batch gives no average, while the module still calculates one.
    setSetting("MetodoCalcoloPrezzoMedio", "2");
    EXPECT_THAT(byBoth("PREZZOMEDIO"), ElementsAre("0", "4"));
    // 0,005 and 12,34 are added before rounding, which gives 12,35.
    EXPECT_EQ(row("QACQUISTATA"), "12,35");

    sql("delete from MOVMAG");
    // This sale is written in IBTransaction1 and not committed here. The batch works in that
    // transaction and counts it: -8 pieces, with the negative flag set. CalcolaQuantitaPresente
    // answers 0.
    session().IBTransaction1.execute(
        "insert into MOVMAG (ID, MAGAZZINO, CODICEARTICOLO, DATA, CAUSALE, QUANTITA) "
        "values (99, 1, 'A', '2024-03-01', 'VEN', 8)");
    EXPECT_EQ(module().CalcolaQuantitaPresente(period, article), 0);
    byBatch();
    EXPECT_EQ(row("QUANTITAPRESENTE, STATUSNEGATIVITA"), "-8|1");
}

TEST_F(Progressives, TheLastPurchasePriceIsOfTheLastRowOfTheLastDocumentsDay)
{
    move("ACQ", 1, {{"RIFDATADOC", "01/03/2024"}, {"RIFNRIGADOC", 2}, {"PREZZO", 7}});
    move("ACQ", 1, {{"RIFDATADOC", "01/03/2024"}, {"PREZZO", 9}}); // no row: after the rows
    move("ACQ", 1, {{"RIFDATADOC", "01/03/2024"}, {"RIFNRIGADOC", 1}, {"PREZZO", 8}});
    // The movement is later but its document is older, and the document's date decides. The return
    // below has the latest document of all, yet is no purchase.
    move("ACQ", 1, {{"RIFDATADOC", "29/02/2024"}, {"RIFNRIGADOC", 5}, {"PREZZO", 6}, {"DATA", "02/03/2024"}});
    move("RESO", 1, {{"RIFDATADOC", "02/03/2024"}, {"RIFNRIGADOC", 9}, {"PREZZO", 5}});
    const QStringList both = byBoth("ULTIMOPREZZOACQUISTO, ULTIMADATAACQUISTO");
    // Comparing the two first shows a disagreement as such; the price is then checked once for
    // both.
    EXPECT_EQ(both[0], both[1]);
    EXPECT_TRUE(both[0].startsWith("7|")) << both[0];
}

TEST_F(Progressives, RecoverTheLocationOfAnEarlierOpening)
{
    sql("insert into PROGMAG (ID, MAGAZZINO, IDAPERTURA, CODICE, UBICAZIONE) values (50, 1, 1, 'A', 'B-12')");
    // Without the setting an earlier opening's location is not carried over.
    EXPECT_THAT(byBoth("UBICAZIONE"), ElementsAre("null", "null"));

    setSetting("RecuperoUbicazioni", "1");
    sql("delete from PROGMAG where IDAPERTURA = 2");
    // The module needs two runs: the first creates the row without a location, the second fills it
    // in. The batch below does both in one.
    byModule();
    EXPECT_EQ(row("UBICAZIONE"), "null");
    byModule();
    EXPECT_EQ(row("UBICAZIONE"), "B-12");
    sql("delete from PROGMAG where IDAPERTURA = 2");
    byBatch();
    EXPECT_EQ(row("UBICAZIONE"), "B-12");
}

TEST_F(Progressives, TheBatchTakesTheOpeningBeforeItsDate)
{
    // No opening precedes 2023, so the number is 0. On 1 January 2024 the batch still takes
    // opening 1, although movements of that day count for opening 2. An empty date leads to
    // opening 2, and codes differing in case stay separate articles.
    byBatch({"A"}, {2023, 1, 1});
    byBatch({"B"}, {2024, 1, 1});
    byBatch({"C", "c"}, {});
    EXPECT_THAT(rows("select CODICE, IDAPERTURA from PROGMAG order by ID"),
                ElementsAre("A|0", "B|1", "C|2", "c|2"));
}

TEST_F(Progressives, TheBatchWithoutADateCountsEverythingIntoTheRowWithANullExtension)
{
    // Two rows differ just in an empty against a null extension. The batch must update the null
    // one, leave the other alone, and with no end date count even a movement of 2099.
    sql("insert into PROGMAG (ID, MAGAZZINO, IDAPERTURA, CODICE, ESTENSIONE) values (50, 1, 2, 'A', '');"
        "insert into PROGMAG (ID, MAGAZZINO, IDAPERTURA, CODICE) values (51, 1, 2, 'A')");
    move("ACQ", 3, {{"DATA", "01/01/2099"}});
    byBatch({"A"}, noDate);
    EXPECT_THAT(rows("select QUANTITAPRESENTE from PROGMAG order by ID"), ElementsAre("null", "3"));
    EXPECT_EQ(module().DecodificaQUtileMag(article, 1, 2), 3);
}

TEST_F(Progressives, AFailureLeavesNoHalfRow)
{
    // A period without an end date or with an unknown opening is refused by an exception before
    // anything is written.
    EXPECT_THAT(errorOf([&] { (void)module().RicalcoloProgMag({1, 2}, article); }), HasText("data finale"));
    EXPECT_THAT(errorOf([&] {
                    (void)module().RicalcoloProgMag({1, 9, {}, lastDay}, article);
                }),
                HasText("apertura 9"));
    EXPECT_FALSE(session().IBTransaction1.hasPendingWrites());

    // This transaction has to start before the batch writes the row; its view is then out of date,
    // and the recalculation inside it fails on the conflict.
    db::Transaction olderView(session().IBDatabase1);
    olderView.start();
    byBatch();
    EXPECT_EQ(module().RicalcoloProgMagTr(period, article, olderView).error,
              "Errore interno SQL. Ricalcolo fallito.");
    EXPECT_THAT(files::read("Errore.sql"), HasText("update PROGMAG"));

    const auto lock = lockWith("update PROGMAG set ID = ID");
    EXPECT_FALSE(module().RicalcoloProgMag(period, article));
    // B comes first and could be written, but the locked row of A stops the batch. The read below
    // uses the same transaction, so it would show B if its row had been left.
    EXPECT_THROW(byBatch({"B", "A"}), db::DatabaseError);
    EXPECT_THAT(session().IBTransaction1.texts("select CODICE from PROGMAG"), ElementsAre("A"));
}

TEST_F(Progressives, TheUsableQuantityFollowsTheCompanysSwitches)
{
    sql("insert into PROGMAG (ID, MAGAZZINO, IDAPERTURA, CODICE, QUANTITAPRESENTE, QPRECARICATA, QPRESCARICATA, "
        "ORDINIFOR, ORDINICLI, QUANTITADIFETT) values (1, 1, 2, 'A', 12.5, 2, 3, 50, 40, 1)");
    // The switches add up from line to line: 12.5 + 2 - 3 + 50 - 40 - 1 = 20.5.
    for (const auto& [name, expected] : {std::pair{"Nessuno", 12.5},
                                         {"SommaPrecarichi", 14.5},
                                         {"SottraiPrescarichi", 11.5},
                                         {"SommaOrdF", 61.5},
                                         {"SottraiOrdC", 21.5},
                                         {"SottraiDifettosi", 20.5}}) {
        setSetting(name, "1");
        EXPECT_EQ(module().DecodificaQUtile(article), expected) << name;
    }
    // Opening 1 has no row for the article, which gives 0 rather than an error.
    EXPECT_EQ(module().DecodificaQUtileMag(article, 1, 1), 0);
}

} // namespace
} // namespace torvi::test

/*
 * Checks how the loaded and unloaded quantities of a serial are recounted from its stock
 * movements, by three roads that must agree: the batch recalculation, the module's recalculation
 * of one article, and a recount from a query of serials. The tests write rows into SERIALI and
 * MOVMAG, run a recount and read the counts back as text. The recount depends on settings, so a
 * test makes these before it recalculates.
 */
#include "warehouse/stock/Serials.h"
#include "StockTest.h"
#include "warehouse/stock/RicalcolatoreProgressivi.h"

namespace torvi::test {
namespace {

class Serials : public StockTest {
protected:
    // The stored values are spliced in as SQL text, in the order QCAR, CAR_CHIUSO, QSCAR,
    // SCAR_CHIUSO; the default leaves all four null.
    void add(const QString& serial, const QString& stored = "null, null, null, null")
    {
        sql("insert into SERIALI (ID, CODICEARTICOLO, SERIALE, QCAR, CAR_CHIUSO, QSCAR, SCAR_CHIUSO) "
            "values (gen_id(IDSERIALICOUNTER, 1), 'A', :serial, " +
                stored + ")",
            {{"serial", serial}});
    }

    void byBatch()
    {
        TRicalcolatoreProgressivi batch(session().IBTransaction1, session());
        batch.SettaMagazzinoData(1, {});
        batch.AggiungiArticolo("A", "");
        batch.Ricalcola(true);
    }
};

TEST_F(Serials, CountCloseAndReportTheFirstAnomaly)
{
    // The expected text holds counted, stored and closed for the loads, the same three for the
    // unloads, then the anomaly. With "10, 1, 0, 0" and a load of 12, the count is 12 but the
    // closed quantity stays at 10, which is anomaly 02. The unloads 0.1 and 0.2 add up to slightly
    // more than 0.3 in doubles, yet must not pass for more than the load.
    const struct {
        const char* stored;    ///< Loaded, closed, unloaded, closed.
        const char* movements; ///< Negative for an unload, with '!' when it closes its side.
        const char* expected;
    } cases[] = {
        {"7, 0, 7, 0", "", "0|0|0|0|0|0|null"},
        {"0, 0, 0, 0", "0.3 -0.1 -0.2", "0,3|0,3|0|0,3|0,3|0|null"},
        {"0, 0, 0, 0", "4 1234563.89! -4!", "1234567,89|1234567,89|1|4|4|1|null"},
        {"10, 1, 0, 0", "10! -12", "10|10|1|12|12|0|null"},
        {"0, 0, 0, 0", "10 -12", "10|10|0|12|12|0|01 SCAR SUPERO CAR"},
        {"10, 1, 0, 0", "12", "12|10|1|0|0|0|02 VARIAZ QCAR BLOCCATO"},
        {"0, 0, 4, 1", "10 -5!", "10|10|0|5|4|1|03 VARIAZ QSCAR BLOCCATO"},
        {"10, 1, 0, 1", "10", "10|10|1|0|0|1|04 CAR CHIUSO non giustificato"},
        {"0, 0, 4, 1", "5! 5 -4", "10|10|0|4|4|1|05 SCAR CHIUSO non giustificato"},
        {"0, 0, 0, 0", "5! 5 -1! -1", "10|10|0|2|2|0|06 carichi dopo chiusura carichi"},
        {"0, 0, 0, 0", "10 -1! -1", "10|10|0|2|2|0|07 scarichi dopo chiusura scarichi"},
    };
    setSetting("AbilitaSerialiKit", "2");
    // Every serial read at once.
    const auto allAtOnce = [&] {
        TRicalcoloSer(session().IBTransaction1).AggiornaSeriali("select distinct SERIALE from SERIALI", {});
        session().IBTransaction1.commit();
    };
    const std::function<void()> roads[] = {[&] { byBatch(); },
                                           [&] { module().RicalcolaSerialiArticolo(article); }, allAtOnce};
    for (const auto& recalculate : roads) {
        sql("delete from SERIALI; delete from MOVMAG");
        QStringList expected;
        for (const auto& each : cases) {
            const QString serial = QString::number(expected.size());
            add(serial, each.stored);
            // These 100 pieces must appear in no count: the first case has no other movement and
            // expects zeros.
            move("PREC", 100, {{"NUMEROSERIALE", serial}});
            for (QString movement : QString(each.movements).split(u' ', Qt::SkipEmptyParts)) {
                const bool closes = movement.endsWith(u'!');
                const double quantity = movement.remove(u'!').toDouble();
                move(quantity > 0 ? "ACQ" : "VEN", std::abs(quantity),
                     {{"NUMEROSERIALE", serial}, {"CHIUSURA_SER", closes}});
            }
            expected << each.expected;
        }
        // Again without new movements: what was closed and locked is read back as it was written.
        for (int pass = 1; pass <= 2; ++pass) {
            recalculate();
            EXPECT_EQ(
                rows("select QCAR_TMP, QCAR, CAR_CHIUSO, QSCAR_TMP, QSCAR, SCAR_CHIUSO, ULTIMA_ANOMALIA "
                     "from SERIALI order by ID"),
                expected)
                << pass;
        }
    }
}

TEST_F(Serials, FollowTheirArticleOnlyWhenTrackedAndNameTheOneThatFails)
{
    const QString counts = "select QCAR_TMP from SERIALI order by SERIALE";
    const warehouse::Period period = {1, 2, {}, {2024, 12, 31}};
    add("S1");
    add("S2");
    EXPECT_TRUE(module().RicalcoloProgMag(period, article));
    byBatch();
    setSetting("AbilitaSerialiKit", "2");
    setSetting("MinimizzaRicalcSer", "1");
    byBatch();
    EXPECT_THAT(rows(counts), ElementsAre("null", "null"));

    move("ACQ", 5, {{"NUMEROSERIALE", "S1"}});
    // Firebird does not test the rows already there, so S2 stays and fails when the recount
    // updates it. S1 keeps its count of 5 and the article its stock of 5 all the same.
    sql("alter table SERIALI add check (SERIALE <> 'S2')");
    EXPECT_THAT(module().RicalcoloProgMag(period, article).error,
                HasText("Fallito il ricalcolo dei progressivi seriale \"S2\":"
                        "Errore interno durante l'aggiornamento della tabella SERIALI:\r"));
    EXPECT_THAT(rows(counts), ElementsAre("5", "null"));
    EXPECT_THAT(rows("select QCAR, CAR_CHIUSO from SERIALI where SERIALE = 'S1'"), ElementsAre("5|null"));
    EXPECT_THAT(rows("select QUANTITAPRESENTE from PROGMAG"), ElementsAre("5"));
}

TEST_F(Serials, HaveTheLayoutThatTheCompanyNames)
{
    for (const auto& [setting, layout] :
         {std::pair{"Standard2", 1}, {"Standard6", 5}, {"standard4", 0}, {"", 0}}) {
        // The layout is one less than the digit in "Standard2" and "Standard6"; lower-case
        // "standard4" yields 0, as an empty setting does.
        setSetting("CompSeriali", setting);
        EXPECT_EQ(module().ValoreStdCompSeriali(), layout) << setting;
    }
}

} // namespace
} // namespace torvi::test

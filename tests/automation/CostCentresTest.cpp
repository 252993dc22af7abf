/*
 * Checks the cost centre recalculation against fixed results, row by row and to the last digit. A
 * Firebird script fills a company with orders, scans and cost rows, the recalculation runs at 28.8
 * an hour, and the rows are read back as text to be compared with one shared list. The later tests
 * break the run, with a trigger or by stopping the server, and then run it again. They hold it to
 * one rule: a row is stored whole or left wholly null, so that the next run can take it.
 */
#include "automation/costs/CostCentres.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "support/CompanyTest.h"
#include "support/FirebirdServer.h"

#include <QProgressBar>

namespace torvi::test {
namespace {

/// Four days of three article folders, four orders of each a day. An order has no rows or two, and is scanned
/// twice on its day; some are also scanned across midnight, which counts for neither day, or again the next
/// morning, which counts for that day. The first folder's last day has so many orders that its list is cut.
constexpr char fourDays[] = R"(
    execute block as
        declare I integer = 0;
        declare ORDER_DAY timestamp;
    begin
        while (I < 60) do begin
            I = I + 1;
            ORDER_DAY = timestamp '2019-03-04 00:00' + minvalue((I - 1) / 12, 3);
            insert into ORDC (ID, LINEA, TIPORICHIESTA, INFO3)
            values (:I, 'ORDC', '%BL' || lpad(:I, 8, '0'), 'ART-AB-' || iif(:I > 48, 1, mod(:I, 3) + 1));
            if (mod(I, 4) > 0) then begin
                insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, QUANTITAINCIFRE) values (:I, 1, 10 + mod(:I, 5));
                insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, QUANTITAINCIFRE) values (:I, 2, 14);
            end
            insert into PONDRIXTIME values ('%BL' || lpad(:I, 8, '0'), dateadd(480 + :I minute to :ORDER_DAY),
                                            dateadd(490 + :I minute to :ORDER_DAY), 600 + mod(:I, 7) * 30);
            insert into PONDRIXTIME values ('%BL' || lpad(:I, 8, '0'), dateadd(14 hour to :ORDER_DAY),
                                            dateadd(15 hour to :ORDER_DAY), 900);
            if (mod(I, 6) = 1) then
                insert into PONDRIXTIME values ('%BL' || lpad(:I, 8, '0'), dateadd(1430 minute to :ORDER_DAY),
                                                dateadd(1450 minute to :ORDER_DAY), 1200);
            if (mod(I, 5) = 2) then
                insert into PONDRIXTIME values ('%BL' || lpad(:I, 8, '0'), dateadd(33 hour to :ORDER_DAY),
                                                dateadd(34 hour to :ORDER_DAY), 45 + :I);
        end
        I = 0;
        while (I < 12) do begin
            I = I + 1;
            insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO)
            values (:I, timestamp '2019-03-04 06:30' + (:I - 1) / 3, 'ART-AB-' || (mod(:I, 3) + 1), 3600 + 7 * :I);
        end
        insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO)
        values (13, '2019-03-05 07:00', 'ART-AB-9', 1000);
        insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO)
        values (14, '2019-03-09 07:00', 'ART-AB-1', 1000);
    end)";

// The four quotients are turned into text by the server, so that a change in their last digit
// shows. All eight columns matter to the helpers below: the ID comes first, and the seven after it
// are the ones that the recalculation fills in.
constexpr char storedCosts[] =
    "select ID, COMMESSE_ARTICOLO, TOTALE_PAIA_CENTRO_DI_COSTO, TEMPO_COMMESSE_DA_PONDRIX, "
    "cast(TEMPO_A_PAIO_CENTRO_DI_COSTO as varchar(32)), cast(TEMPO_A_PAIO_PONDRIX as varchar(32)), "
    "cast(COSTO_A_PAIO_OEE as varchar(32)), cast(COSTO_A_PAIO_PONDRIX as varchar(32)) "
    "from OEE_CENTRI_COSTO order by ID";

// Commits at once, because the recalculation reads through another transaction, often on another
// connection, and would not see rows or triggers that are still uncommitted.
void run(db::Connection& company, const QString& statement)
{
    db::Transaction transaction(company);
    transaction.execute(statement);
    transaction.commit();
}

// The rate is by the hour and the times are in seconds, so a second costs 28.8 / 3600 = 0.008: the
// 24.0467 seconds a pair of row 1 become 0.19237. Only the server test passes a progress bar,
// which it uses to choose the moment of the failure.
void consolidate(db::Connection& company, QProgressBar* progress = nullptr)
{
    db::Transaction transaction(company, db::mask::serverDefault);
    consolidateCostCentres(transaction, 28.8, progress);
}

// Gives rows the same form as the fixture's rows(), with "null" for a null field and bars between
// the fields, so that both can be compared with fourDaysCosts. The server test needs it because it
// has no company fixture and opens its own connection.
QStringList storedOn(db::Connection& company)
{
    QStringList lines;
    for (const db::Row& row : db::Transaction(company).all(storedCosts)) {
        QStringList texts;
        for (int field = 0; field < row.fieldCount(); ++field)
            texts << (row.isNull(field) ? "null" : row.text(field));
        lines << texts.join(u'|');
    }
    return lines;
}

class CostCentres : public CompanyTest {
protected:
    // The rows come in through a second connection, as another workstation's would, while the
    // recalculation runs on the session's own.
    void SetUp() override { run(otherWorkstation(), fourDays); }

    // The qualified name is needed: inside the class the plain one finds this method, which takes
    // no connection.
    void consolidate() { test::consolidate(session().IBDatabase1); }
};

// As stored before the recalculation read only each day's scans and committed in batches: those changes may
// not alter a digit.
const QStringList fourDaysCosts = {
    "1|%BL00000001,%BL00000004,%BL00000007,%BL00000010|150|6240|24.04666666666667|41.60000000000000|0.1923733333333333|0.3328000000000000",
    "2|%BL00000002,%BL00000005,%BL00000008,%BL00000011|150|6360|24.09333333333333|42.40000000000000|0.1927466666666667|0.3391999999999999",
    "3|%BL00000003,%BL00000006,%BL00000009,%BL00000012|160|6480|22.63125000000000|40.50000000000000|0.1810500000000000|0.3240000000000000",
    "4|%BL00000007,%BL00000013,%BL00000016,%BL00000019,%BL00000022|188|6472|19.29787234042553|34.42553191489362|0.1543829787234043|0.2754042553191490",
    "5|%BL00000002,%BL00000014,%BL00000017,%BL00000020,%BL00000023|188|6377|19.33510638297872|33.92021276595744|0.1546808510638298|0.2713617021276595",
    "6|%BL00000012,%BL00000015,%BL00000018,%BL00000021,%BL00000024|152|6297|23.96052631578947|41.42763157894737|0.1916842105263158|0.3314210526315790",
    "7|%BL00000022,%BL00000025,%BL00000028,%BL00000031,%BL00000034|180|6457|20.27222222222222|35.87222222222222|0.1621777777777778|0.2869777777777777",
    "8|%BL00000017,%BL00000026,%BL00000029,%BL00000032,%BL00000035|180|6362|20.31111111111111|35.34444444444444|0.1624888888888889|0.2827555555555555",
    "9|%BL00000027,%BL00000030,%BL00000033,%BL00000036|154|6420|23.78571428571428|41.68831168831169|0.1902857142857143|0.3335064935064935",
    "10|%BL00000037,%BL00000040,%BL00000043,%BL00000046|156|6360|23.52564102564103|40.76923076923077|0.1882051282051282|0.3261538461538462",
    "11|%BL00000032,%BL00000038,%BL00000041,%BL00000044,%BL00000047|156|6557|23.57051282051282|42.03205128205128|0.1885641025641026|0.3362564102564103",
    "12|%BL00000027,%BL00000039,%BL00000042,%BL00000045,%BL00000048,%BL00000049,%BL00000050,%BL00000051,%BL00000052,%BL00000053,%BL00000|656|25392|5.615853658536586|38.70731707317074|0.04492682926829269|0.3096585365853659",
    "13||0|0|null|null|null|null",
    "14||0|0|null|null|null|null"};

// Row 1 can be followed by hand. Its folder on 4 March has orders 1, 4, 7 and 10, with 25, 0, 26
// and 24 pairs. Each is scanned twice that day, so the 75 pairs count as 150. The times are the
// scans' fourth column and not end minus start: 630 + 720 + 600 + 690, and four times 900, make
// 6240. The row's own 3607 seconds over 150 pairs give 24.0467. Row 4 also counts order 7 once,
// for its 52 seconds on the next morning.
TEST_F(CostCentres, StoreWhatEachDaysScansOfTheFolderAddUpTo)
{
    consolidate();
    EXPECT_EQ(rows(storedCosts), fourDaysCosts);
}

// The index only decides how the scans are found. Without it the same digits must come out, so
// both ways of reading have to add up the same scans.
TEST_F(CostCentres, StoreTheSameInACompanyMadeBeforeTheIndexOfTheScansStart)
{
    sql("drop index PONDRIXTIME_INIZIO");
    consolidate();
    EXPECT_EQ(rows(storedCosts), fourDaysCosts);
}

TEST_F(CostCentres, FindTheFolderAsTheDatabaseComparesIt)
{
    // The first row's folder and day, with a blank at the end; a row with no folder and one with an empty
    // folder, on a day when an order without a folder was scanned.
    sql("insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO) "
        "values (15, '2019-03-04 18:00', 'ART-AB-2 ', 3607)");
    // A null folder equals nothing in SQL, not even the missing folder of order 61, so row 16 must
    // stay at zero pairs; so must row 17, since an empty text is not null either.
    sql("insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, TOTALE_TEMPI_CENTRO_DI_COSTO) "
        "values (16, '2019-03-04 18:00', 1000)");
    sql("insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO) "
        "values (17, '2019-03-04 18:00', '', 1000)");
    sql("insert into ORDC (ID, LINEA, TIPORICHIESTA) values (61, 'ORDC', '%BL00000061')");
    sql("insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, QUANTITAINCIFRE) values (61, 1, 5)");
    sql("insert into PONDRIXTIME values ('%BL00000061', '2019-03-04 10:00', '2019-03-04 10:10', 600)");
    // Row 15 has the day, the folder and the 3607 seconds of row 1, so everything after its ID
    // must be the same: SQL ignores the blank at the end when it compares.
    const QStringList expected =
        fourDaysCosts + QStringList{"15|" + fourDaysCosts[0].section(u'|', 1), "16||0|0|null|null|null|null",
                                    "17||0|0|null|null|null|null"};
    for (const bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "by day" : "by folder");
        if (!indexed)
            sql("drop index PONDRIXTIME_INIZIO");
        consolidate();
        EXPECT_EQ(rows(storedCosts), expected);
        // A null list of orders marks a row as still to be done. Without this the second pass
        // would find nothing to recalculate and would only compare the results of the first.
        sql("update OEE_CENTRI_COSTO set COMMESSE_ARTICOLO = null");
    }
}

// A row that was never recalculated: its ID and seven nulls. It differs from a row without scans,
// such as 13, which is done and holds an empty list and two zeros.
QString unconsolidated(const QString& costs)
{
    return costs.section(u'|', 0, 0) + "|null|null|null|null|null|null|null";
}

// The trigger lets the first update of row 7 through, since the cost is still null there, and
// stops the one that sets it. Rows are done in the order of their ID, so 1 to 6 stay complete,
// while 7 must lose its first update too and 8 to 14 are not reached.
TEST_F(CostCentres, AFailureKeepsTheRowsBeforeItWholeAndNothingOfItsOwn)
{
    // The seventh row's second update fails, after its first has been made.
    sql("create exception NO_COST 'no cost'");
    run(otherWorkstation(),
        "create trigger NO_COST for OEE_CENTRI_COSTO before update as "
        "begin if (new.ID = 7 and new.COSTO_A_PAIO_OEE is not null) then exception NO_COST; end");
    EXPECT_ANY_THROW(consolidate());
    QStringList expected = fourDaysCosts;
    // Index 6 is the row with ID 7, as the IDs start from 1.
    for (int row = 6; row < expected.size(); ++row)
        expected[row] = unconsolidated(expected[row]);
    EXPECT_EQ(rows(storedCosts), expected);

    sql("drop trigger NO_COST");
    // The second run has to take up the open rows and leave the six finished ones as they are.
    consolidate();
    EXPECT_EQ(rows(storedCosts), fourDaysCosts);
}

TEST(CostCentresOnAServer, AServerStoppedInTheMiddleLeavesEachRowWholeOrForTheNextRun)
{
    const Installation installation;
    const QString path = installation.folder("server") + "ditta.fdb";
    TFile::Copy(Installation::databaseTemplate("company"), path);
    FirebirdServer server("ditta", path);
    const db::ConnectionSettings settings{.database = server.name() + ":ditta",
                                          .password = server.password()};

    // The four days twenty times over, the rows of copy N numbered from 100 N.
    constexpr int copies = 20;
    auto company = std::make_unique<db::Connection>(settings);
    // The orders and scans are loaded only once. The copies repeat just the cost rows, with the
    // same folder and day, so each copy must get the same results as the first.
    run(*company, fourDays);
    run(*company,
        text::format(
            "execute block as declare N integer = 0; begin while (N < %d) do begin N = N + 1; "
            "insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO) "
            "select ID + 100 * :N, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO from OEE_CENTRI_COSTO "
            "where ID < 100; end end",
            copies - 1));
    // Copy 0 keeps the IDs 1 to 14 and copy 19 has 1901 to 1914, 280 rows in all. Built copy by
    // copy, the list is already in the order of the ID in which storedOn reads.
    QStringList expected;
    for (int copy = 0; copy < copies; ++copy)
        for (const QString& costs : fourDaysCosts)
            expected << QString::number(costs.section(u'|', 0, 0).toInt() + 100 * copy) + u'|' +
                            costs.section(u'|', 1);

    QProgressBar progress;
    // The signal calls this directly from within the recalculation, so the server goes away while
    // rows are being worked on and not between two runs.
    QObject::connect(&progress, &QProgressBar::valueChanged, [&](int percent) {
        if (percent == 80)
            server.stop();
    });
    EXPECT_ANY_THROW(consolidate(*company, &progress));
    // The old connection belongs to the stopped server, so it is given up first, and the rows are
    // read through a new one that sees only what was committed.
    company.reset();
    server.start();
    company = std::make_unique<db::Connection>(settings);
    const QStringList stored = storedOn(*company);
    ASSERT_EQ(stored.size(), expected.size());
    int whole = 0;
    for (qsizetype row = 0; row < stored.size(); ++row) {
        // A row with its list but without its costs matches neither form, so half a row fails
        // here.
        EXPECT_THAT(stored[row], testing::AnyOf(expected[row], unconsolidated(expected[row])));
        whole += stored[row] == expected[row];
    }
    // Both bounds are needed to show that the stop fell in the middle. With no whole row nothing
    // was committed before it, and with all of them whole nothing was left to interrupt.
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, expected.size());

    consolidate(*company);
    EXPECT_EQ(storedOn(*company), expected);
}

} // namespace
} // namespace torvi::test

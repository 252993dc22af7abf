#include "SystemTest.h"

#include <list>

namespace torvi::test {
namespace {

using Stations = SystemTest;

TEST_F(Stations, FourThatScanTheSameOrdersDeliverEachOnce)
{
    constexpr int orders = 200;
    addOrders(orders + 4);
    // Open orders of every article and size, which the stock must go on counting.
    ASSERT_TRUE(start("Station.Commits", {{{"BARCODES", "%B201 %B202 %B203 %B204"}}}).finishes());
    QStringList upwards;
    for (int number = 1; number <= orders; ++number)
        upwards << "%B" + QString::number(number);
    const QStringList downwards(upwards.rbegin(), upwards.rend());

    // Two stations that go the same way race for each order; all four meet on the note and on the stock.
    std::list<Host> hosts;
    for (const QStringList& barcodes : {upwards, upwards, downwards, downwards}) {
        const Host::Conditions scanning = {{{"BARCODES", barcodes.join(u' ')}}};
        ASSERT_TRUE(hosts.emplace_back("Station.Scans", scanning).pauses());
    }
    for (Host& host : hosts)
        host.resume();
    QStringList activity;
    for (Host& host : hosts) {
        ASSERT_TRUE(host.finishes());
        activity << host.output().split(u'\n');
    }

    for (const QString& barcode : upwards) {
        const QString heading = "- " + barcode + ": ", lost = heading + "Documento già impegnato";
        EXPECT_THAT(activity.filter(heading),
                    testing::UnorderedElementsAre(heading + "Elab. OK", lost, lost, lost));
    }
    EXPECT_EQ(
        scalar(
            "select count(*) from ORDC where TIPORICHIESTA like '%B%' and SCARICATO = 1 and FATTURATO = 1"),
        orders);
    EXPECT_THAT(rows("select count(*), sum(QUANTITAORDINATA), sum(QUANTITAEVASA) from MOVORD"),
                ElementsAre("408|1020|1000"));
    EXPECT_THAT(
        rows("select count(*), max(NRIGA), count(distinct RIFMOVORD), sum(QUANTITAINCIFRE) from RIGHEDDT"),
        ElementsAre("600|600|400|1000"));
    EXPECT_THAT(rows("select count(*), sum(ORDINICLI) from PROGMAG"), ElementsAre("8|20"));
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

} // namespace
} // namespace torvi::test

/*
 * Takes the database away from a running host in two ways and checks what is left. In one test the
 * server stops under open windows, and files and document counts are compared before and after. In
 * the other, run on both engines, a trigger makes a fulfilment hang on a silent port, the host is
 * killed there, and a second station carries on. The trigger has to be committed before the host
 * scans, and the port has to stay open until the kill.
 */
#include "SystemTest.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "support/Widgets.h"

#include <QTcpServer>

namespace torvi::test {
namespace {

using StoppedServer = SystemTest;

TEST_F(StoppedServer, EveryWindowSaysSoAndClosesAndTheHostWorksOn)
{
    // The scene scrolls a grid past the rows that the client library holds ahead, which takes
    // thousands of them.
    addOrders(5'000);
    setSetting("ConsolidaNomiFileQJForm_Linea", "ORDC");
    installation.write("atom/Layouts/0103_A.lay", "SECTION layout of order 0103");
    const auto files = [] { return filesIn({"ordini", "disegni", "taglio", "atom"}); };
    const auto documents = [this] {
        return rows("select (select count(*) from ORDC), (select count(*) from RIGHEORDC), "
                    "(select count(*) from DDT), (select count(*) from ANAMAG) from RDB$DATABASE");
    };
    const auto filesBefore = files();
    const auto documentsBefore = documents();
    Host host = start("Outage.UnderEveryWindow");
    ASSERT_TRUE(host.pauses());
    // The scene has its windows open at this pause. Everything it does up to the next one runs
    // without a server.
    server->stop();
    host.resume();
    ASSERT_TRUE(host.pauses());
    restartServer();
    host.resume();
    ASSERT_TRUE(host.finishes());

    EXPECT_THAT(missing(filesBefore, files()), IsEmpty());
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), ElementsAre("ordine-4711.txt"));
    EXPECT_THAT(TDirectory::GetFiles("disegni/origine"), testing::SizeIs(4));
    EXPECT_EQ(documents(), documentsBefore);
    // Rows of notes are left out of `documents`, because the scan that the scene makes after the
    // restart does add some.
    EXPECT_THAT(rows("select count(*), sum(QUANTITAINCIFRE) from RIGHEDDT"), ElementsAre("4|20"));
}

class KilledStation : public OnEitherEngine {
protected:
    /// A fulfilment's last step, the stock, will call this port and hang for as long as nobody answers.
    void stallFulfilmentsOn(quint16 port)
    {
        // The condition holds only once a row of ART2 is in a note, so the first order passes and
        // the second hangs. `when any do exit` swallows the error of a port that no longer
        // answers.
        db::Transaction transaction(otherWorkstation());
        transaction.execute(text::format(R"(
            create trigger STALL for PROGMAG after update as
            begin
                if (exists (select 1 from RIGHEDDT where RIFMOVORD is not null and CODICEARTICOLO = 'ART2')) then
                    execute statement 'commit' on external '127.0.0.1/%d:nothing';
                when any do exit;
            end)",
                                         port));
        transaction.commit();
    }

    Host station(const QString& barcodes) { return start("Station.Scans", {{{"BARCODES", barcodes}}}); }
};

TEST_P(KilledStation, LeavesNothingOfItsFulfilmentAndLosesNothingCommitted)
{
    addOrders(3);
    {
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        stallFulfilmentsOn(silence.serverPort());
        Host killed = station("%B1 %B2");
        ASSERT_TRUE(killed.pauses());
        killed.resume();
        // The connection proves that the second fulfilment has reached the stock, with its earlier
        // rows written but not committed.
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        killed.kill();
    }
    if (server) {
        // It rolls the work back when it notices that the station is gone.
        db::Transaction waiting(otherWorkstation(), db::mask::readCommitted);
        // The update touches each note, so it succeeds only when the killed station no longer
        // holds a lock on any of them.
        ASSERT_TRUE(eventually(
            [&] { return errorOf([&] { waiting.execute("update DDT set ID = ID"); }) == u"(no error)"; }));
    }

    Host next = station("%B3");
    ASSERT_TRUE(next.pauses());
    next.resume();
    ASSERT_TRUE(next.finishes());
    // Order 2 is committed but has nothing delivered, so the commit of an order outlives the loss
    // of its fulfilment.
    EXPECT_THAT(
        rows("select NDOCUMENTO, SCARICATO, FATTURATO, sum(QUANTITAORDINATA), sum(QUANTITAEVASA) from ORDC "
             "join MOVORD on RIFIDDOC = ORDC.ID group by 1, 2, 3 order by 1"),
        ElementsAre("1|1|1|5|5", "2|1|null|5|0", "3|1|1|5|5"));
    // The rows of order 3 follow those of order 1 without a gap: nothing of order 2 is left
    // between them.
    EXPECT_THAT(rows("select NRIGA, CODICEARTICOLO from RIGHEDDT order by 1"),
                ElementsAre("1|null", "2|ART1", "3|ART1", "4|null", "5|ART3", "6|ART3"));
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, KilledStation, bothEngines);

} // namespace
} // namespace torvi::test

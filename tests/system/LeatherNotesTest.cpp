#include "SystemTest.h"
#include "platform/text/Format.h"
#include "support/Widgets.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>

#include <iostream>
#include <list>

namespace torvi::test {
namespace {

class LeatherStations : public SystemTest {
protected:
    /// Work order %Wn brings the hides Wn-1, Wn-2... of 4 square metres each, on its incoming note Wn.
    void addHides(int workOrders, int hidesEach)
    {
        db::Transaction transaction(otherWorkstation());
        transaction.execute(text::format(R"(
            execute block as
                declare W integer = 1;
                declare H integer;
                declare ID integer;
            begin
                while (W <= %d) do begin
                    insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, NUMEROORDINECLI,
                                      DATAORDINECLI, CODICECLIENTE, SCARICATO)
                    values (next value for IDORDCCOUNTER, 'ORDC', current_date, :W, '%W' || :W, 'W' || :W,
                            date '2026-01-15', '0001', 0);
                    ID = next value for IDDDTCARCOUNTER;
                    insert into DDTCAR (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, SCARICATO)
                    values (:ID, 'CARPEL', 'CARICO PELLI', date '2026-01-15', 'W' || :W, 0);
                    H = 1;
                    while (H <= %d) do begin
                        insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, DESCRIZIONE, UDM, SERIALE,
                                                 QUANTITAINCIFRE)
                        values (:ID, :H, 'VITELLO-NERO', 'Vitello nero', 'MQ', 'W' || :W || '-' || :H, 4);
                        insert into SERIALI (ID, SERIALE, CODICEARTICOLO, QUANTITA)
                        values (next value for IDSERIALICOUNTER, 'W' || :W || '-' || :H, 'VITELLO-NERO', 4);
                        H = H + 1;
                    end
                    W = W + 1;
                end
            end)",
                                         workOrders, hidesEach));
        transaction.commit();
    }

    /// An unload note for each work order, of its first hide, with a remnant to return.
    void addUnloadNotes(int workOrders)
    {
        for (int workOrder = 1; workOrder <= workOrders; ++workOrder) {
            sql("insert into DDT (ID, LINEA, DATADOCUMENTO) values (next value for IDDDTCOUNTER, 'SCAPEL', current_date);"
                "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, SERIALE, NOTE, QUANTITAINCIFRE) "
                "values (gen_id(IDDDTCOUNTER, 0), 1, 'VITELLO-NERO', :hide, '<SFRIDO:1,5>', 2.5)",
                {{"hide", text::format("W%d-1", workOrder)}});
        }
    }

    /// From now on, a note of the line waits in its header's insert for as long as nobody answers on the
    /// port.
    void stallNotesOf(const QString& line, quint16 port)
    {
        db::Transaction stalling(otherWorkstation());
        stalling.execute(text::format(R"(
            create trigger STALL for DDT before insert as
            begin
                if (new.LINEA = '%s') then
                    execute statement 'commit' on external '127.0.0.1/%d:nothing';
                when any do exit;
            end)",
                                      line, port));
        stalling.commit();
    }

    static QStringList hidesOf(int workOrder, int count)
    {
        QStringList hides;
        for (int hide = 1; hide <= count; ++hide)
            hides << text::format("W%d-%d", workOrder, hide);
        return hides;
    }

    /// Starts the hosts, lets them all go at once, and returns what each was told, by code.
    static QStringList race(std::list<Host>& hosts)
    {
        for (Host& host : hosts)
            host.resume();
        QStringList told;
        for (Host& host : hosts) {
            EXPECT_TRUE(host.finishes());
            told << host.output().split(u'\n').filter(QRegularExpression("^- "));
        }
        return told;
    }

    /// The notes of the line, their distinct numbers per year, the lowest and the highest number.
    QStringList numbersOn(const QString& line)
    {
        return rows("select extract(year from DATADOCUMENTO), count(*), count(distinct NDOCUMENTO), "
                    "min(NDOCUMENTO), max(NDOCUMENTO) from DDT where LINEA = :line group by 1",
                    {{"line", line}});
    }

    /// The rows of the line's notes that hold a hide, their distinct hides, and the stock movements of the
    /// line.
    QStringList hidesOn(const QString& line)
    {
        return rows(
            "select (select count(*) from RIGHEDDT R join DDT D on D.ID = R.CODICEDOCUMENTO "
            "        where D.LINEA = :line and R.SERIALE is not null), "
            "(select count(distinct R.SERIALE) from RIGHEDDT R join DDT D on D.ID = R.CODICEDOCUMENTO "
            "        where D.LINEA = :line), "
            "(select count(*) from MOVMAG where RIFLINEADOC = :line) from RDB$DATABASE",
            {{"line", line}});
    }
};

TEST_F(LeatherStations, FourUnloadingAtOnceNumberEveryNoteApart)
{
    constexpr int stations = 4, hidesEach = 25;
    addHides(stations, hidesEach);
    std::list<Host> hosts;
    for (int station = 1; station <= stations; ++station) {
        const Host::Conditions unloading = {{{"WORKORDER", text::format("%W%d", station)},
                                             {"HIDES", hidesOf(station, hidesEach).join(u' ')}}};
        ASSERT_TRUE(hosts.emplace_back("Leather.UnloadsEachHideAlone", unloading).pauses());
    }
    const QStringList told = race(hosts);

    EXPECT_EQ(told.size(), stations * hidesEach);
    EXPECT_EQ(told.filter(QRegularExpression(": Scarico pelle completato$")), told);
    EXPECT_THAT(numbersOn("SCAPEL"),
                ElementsAre(text::format("%d|100|100|0001|0100", QDate::currentDate().year())));
    EXPECT_THAT(hidesOn("SCAPEL"), ElementsAre("100|100|100"));
}

TEST_F(LeatherStations, TwoReturningTheSameWorkOrdersReturnEachOnce)
{
    constexpr int workOrders = 20;
    addHides(workOrders, 1);
    addUnloadNotes(workOrders);
    QStringList barcodes;
    for (int workOrder = 1; workOrder <= workOrders; ++workOrder)
        barcodes << text::format("%W%d", workOrder);
    const Host::Conditions returning = {{{"BARCODES", barcodes.join(u' ')}}};
    std::list<Host> hosts;
    for (int station = 0; station < 2; ++station)
        ASSERT_TRUE(hosts.emplace_back("Leather.ReturnsEachWorkOrder", returning).pauses());
    const QStringList told = race(hosts);

    for (const QString& barcode : barcodes) {
        const QString heading = "- " + barcode + ": ";
        EXPECT_THAT(told.filter(heading), testing::UnorderedElementsAre(heading + "DDT reso creato",
                                                                        heading + "DDT reso già creato"));
    }
    EXPECT_THAT(numbersOn("RESOPEL"),
                ElementsAre(text::format("%d|20|20|0001|0020", QDate::currentDate().year())));
    EXPECT_THAT(hidesOn("RESOPEL"), ElementsAre("20|20|20"));
}

TEST_F(LeatherStations, KilledInTheMiddleOfANumberedNoteLeaveItsNumberToTheNext)
{
    const auto claimUnloadLine = [this] {
        return errorOf([&] {
            db::Transaction(otherWorkstation()).execute("insert into NUMBERING_CLAIMS values ('DDT|SCAPEL')");
        });
    };
    addHides(1, 3);
    Host first("Leather.UnloadsEachHideAlone", {{{"WORKORDER", "%W1"}, {"HIDES", "W1-1"}}});
    ASSERT_TRUE(first.pauses());
    first.resume();
    ASSERT_TRUE(first.finishes());
    {
        // The next note's header will wait for this port for as long as nobody answers.
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        stallNotesOf("SCAPEL", silence.serverPort());
        Host killed("Leather.UnloadsEachHideAlone", {{{"WORKORDER", "%W1"}, {"HIDES", "W1-2"}}});
        ASSERT_TRUE(killed.pauses());
        killed.resume();
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        EXPECT_THAT(claimUnloadLine(), HasText("PRIMARY or UNIQUE KEY"));
        killed.kill();
    }
    // The server rolls the note back when it notices that the station is gone.
    ASSERT_TRUE(eventually([&] { return claimUnloadLine() == u"(no error)"; }));
    sql("drop trigger STALL");

    Host next("Leather.UnloadsEachHideAlone", {{{"WORKORDER", "%W1"}, {"HIDES", "W1-3"}}});
    ASSERT_TRUE(next.pauses());
    next.resume();
    ASSERT_TRUE(next.finishes());
    EXPECT_THAT(next.output().toStdString(), testing::HasSubstr("- W1-3: Scarico pelle completato"));
    EXPECT_THAT(rows("select NDOCUMENTO, R.SERIALE from DDT D join RIGHEDDT R on R.CODICEDOCUMENTO = D.ID "
                     "where D.LINEA = 'SCAPEL' order by 1"),
                ElementsAre("0001|W1-1", "0002|W1-3"));
    EXPECT_EQ(scalar("select count(*) from DDT where LINEA = 'SCAPEL'").integer(), 2);
}

TEST_F(LeatherStations, AMachineThatDiesNumberingAReturnNoteIsRolledBackAndAnotherReturnsTheHideOnce)
{
    Machine machine;
    if (!serveAcross(machine))
        GTEST_SKIP() << "No machine on a cable of its own here: " << machine.failure().toStdString();
    addHides(1, 1);
    addUnloadNotes(1);
    QElapsedTimer sinceCable;
    {
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        stallNotesOf("RESOPEL", silence.serverPort());
        Host dying("Leather.ReturnsEachWorkOrder",
                   {.variables = {{"BARCODES", "%W1"}}, .network = machine.name()});
        ASSERT_TRUE(dying.pauses());
        dying.resume();
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        machine.pullCable();
        sinceCable.start();
        dying.kill();
    }
    // The silence has ended: the server inserts the dead machine's header, holding the line's number, and its
    // answer goes nowhere. The trigger lets the next header by at once.

    Host next("Leather.ReturnsEachWorkOrder", {{{"BARCODES", "%W1"}}});
    ASSERT_TRUE(next.pauses());
    next.resume();
    ASSERT_TRUE(next.finishes());
    std::cout << "Another workstation returned the hide " << sinceCable.elapsed() / 1000.0
              << " s after the cable was pulled" << std::endl;
    EXPECT_THAT(next.output().toStdString(), testing::HasSubstr("- %W1: DDT reso creato"));
    EXPECT_THAT(numbersOn("RESOPEL"),
                ElementsAre(text::format("%d|1|1|0001|0001", QDate::currentDate().year())));
    EXPECT_THAT(hidesOn("RESOPEL"), ElementsAre("1|1|1"));
}

} // namespace
} // namespace torvi::test

#include "session/locks/Lease.h"
#include "SystemTest.h"
#include "platform/text/Format.h"
#include "session/locks/KeyClaim.h"
#include "support/SlowLink.h"
#include "support/Widgets.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <iostream>
#include <thread>

namespace torvi::test {
namespace {

constexpr KeyClaims numbering = {.table = "NUMBERING_CLAIMS", .column = "SERIES", .length = 80};
constexpr char unloadNotes[] = "DDT|SCAPEL";

/// Workstations whose claims a lease keeps: the remnant station's numbered notes, the cost recalculation.
class Leases : public SystemTest {
protected:
    // The machine's address goes with it, and a connection to a server there could no longer close.
    ~Leases() override
    {
        otherWorkstation().close();
        machine.reset();
    }

    /// On a link that `Machine::setDelay` can slow down. False when the machine could not be made.
    [[nodiscard]] bool makeMachine(bool slowable = true)
    {
        machine.emplace();
        return serveAcross(*machine) && (!slowable || machine->slowDown(server->port(), 0));
    }

    /// One statement, whole.
    void run(const QString& statement)
    {
        db::Transaction transaction(otherWorkstation());
        transaction.execute(statement);
        transaction.commit();
    }

    /// Work order %W1 brings the hides W1-1, W1-2... on its incoming note.
    void addHides(int count)
    {
        run(text::format(R"(
            execute block as
                declare H integer = 1;
            begin
                insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, NUMEROORDINECLI,
                                  DATAORDINECLI, CODICECLIENTE, SCARICATO)
                values (next value for IDORDCCOUNTER, 'ORDC', current_date, 1, '%W1', 'W1', date '2026-01-15',
                        '0001', 0);
                insert into DDTCAR (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, SCARICATO)
                values (next value for IDDDTCARCOUNTER, 'CARPEL', 'CARICO PELLI', date '2026-01-15', 'W1', 0);
                while (H <= %d) do begin
                    insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, DESCRIZIONE, UDM, SERIALE,
                                             QUANTITAINCIFRE)
                    values (gen_id(IDDDTCARCOUNTER, 0), :H, 'VITELLO-NERO', 'Vitello nero', 'MQ', 'W1-' || :H, 4);
                    insert into SERIALI (ID, SERIALE, CODICEARTICOLO, QUANTITA)
                    values (next value for IDSERIALICOUNTER, 'W1-' || :H, 'VITELLO-NERO', 4);
                    H = H + 1;
                end
            end)",
                         count));
    }

    /// From now on, the first statement that writes a row that the condition takes (of `new`) waits for the
    /// silence for as long as it listens; later ones do not wait.
    void stallAt(const QString& table, const QString& event, const QString& condition,
                 const QTcpServer& silence)
    {
        run("create sequence STALLS");
        run(text::format(R"(
            create trigger STALL for %s before %s as
            begin
                if (%s and gen_id(STALLS, 1) = 1) then
                    execute statement 'commit' on external '127.0.0.1/%d:nothing';
                when any do exit;
            end)",
                         table, event, condition, silence.serverPort()));
    }

    /// Claims the series as a numbering workstation does, on the connection, again and again until the
    /// deadline; true once it has it, and then gives it back.
    static bool claims(db::Connection& connection, const QString& series, QDeadlineTimer deadline)
    {
        db::Transaction transaction(connection, db::mask::noWait);
        ClaimLease lease(connection);
        while (!deadline.hasExpired()) {
            if (tryClaimKey(transaction, numbering, series, [&](const db::DatabaseError& conflict) {
                    lease.onConflict(conflict, {numbering.table, series});
                }))
                return true;
            transaction.rollback();
            QThread::msleep(100);
        }
        return false;
    }

    /// The remnant station's series of notes.
    bool claimsUnloadNotes(QDeadlineTimer deadline)
    {
        return claims(otherWorkstation(), unloadNotes, deadline);
    }

    /// The unload notes that hold the hide.
    int notesOf(const QString& hide)
    {
        return scalar("select count(*) from DDT D join RIGHEDDT R on R.CODICEDOCUMENTO = D.ID "
                      "where D.LINEA = 'SCAPEL' and D.NDOCUMENTO is not null and R.SERIALE = :hide",
                      {{"hide", hide}})
            .integer();
    }

    std::optional<Machine> machine;
};

struct Link {
    const char* name;
    int delayMs;  ///< each way
    int outageMs; ///< the cable pulled for this long, then back
};

void PrintTo(const Link& link, std::ostream* out)
{
    *out << link.name;
}

class LiveLink : public Leases, public testing::WithParamInterface<Link> {};

// A holder that waits in its numbered note for as long as the silence lasts, on a link that is slow or
// goes for a while. A waiter looks at its lease for longer than a lease lasts, and never ends it.
TEST_P(LiveLink, KeepsTheStationsClaimAndItsWork)
{
    const Link link = GetParam();
    if (!makeMachine())
        GTEST_SKIP() << "No machine on a link of its own here: " << machine->failure().toStdString();
    addHides(1);
    QTcpServer silence;
    ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
    stallAt("DDT", "insert", "new.LINEA = 'SCAPEL'", silence);
    Host holder("Leather.UnloadsEachHideAlone",
                {.variables = {{"WORKORDER", "%W1"}, {"HIDES", "W1-1"}}, .network = machine->name()});
    ASSERT_TRUE(holder.pauses());
    holder.resume();
    ASSERT_TRUE(silence.waitForNewConnection(120'000));

    machine->setDelay(link.delayMs);
    if (link.outageMs > 0) {
        machine->pullCable();
        EXPECT_FALSE(claimsUnloadNotes(QDeadlineTimer(link.outageMs)));
        machine->plugCable();
    }
    EXPECT_FALSE(claimsUnloadNotes(QDeadlineTimer(50'000)));

    machine->setDelay(0);
    silence.close();
    delete silence.nextPendingConnection();
    ASSERT_TRUE(holder.finishes());
    EXPECT_THAT(holder.output().toStdString(), testing::HasSubstr("- W1-1: Scarico pelle completato"));
    EXPECT_EQ(notesOf("W1-1"), 1);
}

INSTANTIATE_TEST_SUITE_P(, LiveLink,
                         testing::Values(Link{"RoundTripOf3s", 1'500, 0}, Link{"GoneFor20s", 0, 20'000}),
                         [](const auto& link) { return std::string(link.param.name); });

TEST_F(Leases, ADeadStationIsEndedOnlyForWhatItHoldsAndOnceFencedSaysSoAtOnce)
{
    if (!makeMachine())
        GTEST_SKIP() << "No machine on a link of its own here: " << machine->failure().toStdString();
    addHides(2);
    QTcpServer silence;
    ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
    stallAt("DDT", "insert", "new.LINEA = 'SCAPEL'", silence);
    Host fenced("Leather.UnloadsAgainAfterItsConnectionEnds",
                {.variables = {{"WORKORDER", "%W1"}, {"HIDES", "W1-1 W1-2"}}, .network = machine->name()});
    ASSERT_TRUE(fenced.pauses());
    fenced.resume();
    ASSERT_TRUE(silence.waitForNewConnection(120'000));

    machine->pullCable();
    QElapsedTimer sinceCable;
    sinceCable.start();
    // The server ends its note, and its answer goes nowhere.
    silence.close();
    delete silence.nextPendingConnection();

    // A waiter for another series, which a live workstation holds, ends nobody else.
    {
        db::Transaction holding(otherWorkstation());
        ASSERT_TRUE(tryClaimKey(holding, numbering, "DDT|RESOPEL"));
        db::Connection waiting(otherWorkstation().settings());
        EXPECT_FALSE(claims(waiting, "DDT|RESOPEL", QDeadlineTimer(45'000)));
    }
    EXPECT_THAT(
        errorOf([&] {
            db::Transaction(otherWorkstation()).execute("insert into NUMBERING_CLAIMS values ('DDT|SCAPEL')");
        }),
        HasText("PRIMARY or UNIQUE KEY"));

    QElapsedTimer sinceLook;
    sinceLook.start();
    ASSERT_TRUE(claimsUnloadNotes(QDeadlineTimer(90'000)));
    std::cout << "The dead station's claim was taken over " << sinceLook.elapsed() / 1000.0
              << " s after a waiter first looked, " << sinceCable.elapsed() / 1000.0
              << " s after its cable was pulled" << std::endl;
    EXPECT_LT(sinceLook.elapsed(), 60'000);

    // It comes back on a slow link, to find its connections ended.
    machine->setDelay(1'500);
    machine->plugCable();
    ASSERT_TRUE(fenced.pauses());
    const std::string told = fenced.output().toStdString();
    // Told at once, whether the server's end or this one's tells first.
    EXPECT_THAT(told, testing::HasSubstr("- W1-2: Il server del database "));
    EXPECT_THAT(told, testing::ContainsRegex("Told in [0-9]{1,4} ms"));
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("Scarico pelle completato")));
    machine->setDelay(0);
    fenced.resume();
    ASSERT_TRUE(fenced.finishes());
    EXPECT_THAT(fenced.output().toStdString(), testing::HasSubstr("- W1-2: Scarico pelle completato"));
    EXPECT_EQ(notesOf("W1-1"), 0);
    EXPECT_EQ(notesOf("W1-2"), 1);
}

// The link takes the call and delivers nothing, and the server's end is never heard of again.
TEST_F(Leases, ACallThatNoAnswerReachesFailsOnceItsConnectionIsCutAndSoDoesEveryLaterOne)
{
    SlowLink link("127.0.0.1", "127.0.0.1", server->port(), 0);
    ASSERT_TRUE(link.failure().isEmpty()) << link.failure().toStdString();
    db::Connection connection(
        {.database = text::format("127.0.0.1/%d:ditta", link.port()), .password = server->password()});
    db::Transaction transaction(connection, db::mask::readCommittedNoWait);
    EXPECT_EQ(transaction.scalar("select 1 from RDB$DATABASE").integer(), 1);

    link.setDelay(3'600'000);
    std::thread cutting([watch = connection.watch()] {
        QThread::msleep(2'000);
        watch.sever();
    });
    QElapsedTimer took;
    took.start();
    EXPECT_THAT(errorOf([&] { transaction.scalar("select count(*) from RDB$RELATIONS"); }),
                HasText("server del database"));
    cutting.join();
    EXPECT_LT(took.elapsed(), 10'000);
    took.restart();
    EXPECT_THAT(
        errorOf([&] { transaction.scalar("select 1 from RDB$DATABASE"); }),
        HasText("Il server del database ha chiuso la connessione: il lavoro non ancora salvato è stato "
                "annullato."));
    connection.close();
    EXPECT_LT(took.elapsed(), 2'000);
}

// The heartbeat's connection fails its beats for a while (here the waiter's own lock on the first station's
// lease), and meanwhile a second station claims for the first time.
TEST_F(Leases, AStationsLeaseOutlivesFailedBeatsAndGoesWithTheStation)
{
    addHides(2);
    Host stations("Leather.UnloadsEachHideAtAStationOfItsOwn",
                  {{{"WORKORDER", "%W1"}, {"HIDES", "W1-1 W1-2"}}});
    ASSERT_TRUE(stations.pauses());
    const QString first = scalar("select ATTACHMENT_ID from WORKSTATION_LEASES").text();
    db::Transaction failingBeats(otherWorkstation(), db::mask::readCommittedNoWait);
    failingBeats.execute("update WORKSTATION_LEASES set BEATS = BEATS where ATTACHMENT_ID = :first",
                         {{"first", first}});
    QThread::msleep(5'000);
    stations.resume();
    ASSERT_TRUE(stations.pauses());
    QThread::msleep(5'000);
    failingBeats.rollback();

    const auto leases = [this] {
        return rows("select count(*), count(distinct HEARTBEAT_ID), min(BEATS) from WORKSTATION_LEASES "
                    "where HEARTBEAT_ID in (select MON$ATTACHMENT_ID from MON$ATTACHMENTS)")
            .join(u' ');
    };
    const auto beats = [this](const QString& station) {
        return scalar("select BEATS from WORKSTATION_LEASES where ATTACHMENT_ID = :station",
                      {{"station", station}})
            .bigInteger();
    };
    EXPECT_TRUE(eventually([&] { return leases().startsWith("2|1|"); }, 20'000)) << leases().toStdString();
    const qint64 beaten = beats(first);
    EXPECT_TRUE(eventually([&] { return beats(first) > beaten; }, 10'000));

    stations.resume();
    ASSERT_TRUE(stations.pauses());
    EXPECT_TRUE(eventually([&] { return rows("select ATTACHMENT_ID from WORKSTATION_LEASES").size() == 1; }))
        << "the first station's lease stays";
    EXPECT_THAT(rows("select ATTACHMENT_ID from WORKSTATION_LEASES"), testing::Not(testing::Contains(first)));
    stations.resume();
    ASSERT_TRUE(stations.finishes());
    EXPECT_EQ(notesOf("W1-1") + notesOf("W1-2"), 2);
}

TEST_F(Leases, AMachineThatDiesInACostRecalculationLeavesEveryCentreToAnother)
{
    constexpr int centres = 150;
    if (!makeMachine(false))
        GTEST_SKIP() << "No machine on a cable of its own here: " << machine->failure().toStdString();
    run("delete from OEE_CENTRI_COSTO");
    run(text::format(R"(
        execute block as
            declare I integer = 0;
        begin
            while (I < %d) do begin
                I = I + 1;
                insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO)
                values (:I, timestamp '2026-03-04 06:30', 'ART-' || mod(:I, 7), 3600);
            end
        end)",
                     centres));
    const auto unconsolidated = [this] {
        return scalar("select count(*) from OEE_CENTRI_COSTO where TOTALE_PAIA_CENTRO_DI_COSTO is null")
            .integer();
    };
    QElapsedTimer sinceCable;
    {
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        stallAt("OEE_CENTRI_COSTO", "update", "new.ID = 50", silence);
        Host dying("Costs.Recalculates", {.network = machine->name()});
        ASSERT_TRUE(dying.pauses());
        dying.resume();
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        machine->pullCable();
        sinceCable.start();
        dying.kill(); // nothing of its end reaches the server, which holds its first centres
    }
    EXPECT_EQ(unconsolidated(), centres);

    Host next("Costs.Recalculates", {});
    ASSERT_TRUE(next.pauses());
    next.resume();
    ASSERT_TRUE(next.finishes());
    std::cout << "Another workstation recalculated every centre " << sinceCable.elapsed() / 1000.0
              << " s after the cable was pulled" << std::endl;
    EXPECT_THAT(next.output().toStdString(), testing::HasSubstr("Elaborazione completata"));
    EXPECT_THAT(next.output().toStdString(), testing::Not(testing::HasSubstr("Box:")));
    EXPECT_EQ(unconsolidated(), 0);
    EXPECT_LT(sinceCable.elapsed(), 120'000);
}

} // namespace
} // namespace torvi::test

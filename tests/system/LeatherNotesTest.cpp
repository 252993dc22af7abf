/*
 * Races several hosts against one Firebird database, or cuts one off in the middle of its work,
 * then checks by query that the notes are numbered without duplicate or gap and that hides are
 * unloaded or returned once. A host first stops at a pause, and resume() lets it go once the data,
 * and the trigger if there is one, are in place. To hold a host at a chosen insert, stallAt()
 * creates a trigger that connects to a silent QTcpServer: waitForNewConnection() tells the test
 * that the insert is under way, and closing the socket releases it. numbersOn() and hidesOn()
 * condense the resulting tables into short strings to compare.
 */
#include "SystemTest.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "support/BusyCores.h"
#include "support/LeatherHides.h"
#include "support/Widgets.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>

#include <iostream>
#include <list>

namespace torvi::test {
namespace {

// Notes are told apart by LINEA: SCAPEL for unloads, RESOPEL for returns. Each line counts its
// numbers from 0001 on its own, so a test may expect 0007 on one and 0005 on the other.
class LeatherStations : public SystemTest {
protected:
    void addHides(int workOrders, int hidesEach)
    {
        // The qualification is needed: unqualified, the name would find this member and not the
        // free function.
        test::addHides(otherWorkstation(), workOrders, hidesEach);
    }

    // hidesOf(2, 3) gives W2-1, W2-2, W2-3; a count of 0 gives an empty list.
    static QStringList hidesOf(int workOrder, int count)
    {
        QStringList hides;
        for (int hide = 1; hide <= count; ++hide)
            hides << text::format("W%d-%d", workOrder, hide);
        return hides;
    }

    /// Station N unloads each of the hides of work order N alone, once it is let go.
    std::list<Host> unloadingEachHideAlone(int stations, int hidesEach)
    {
        addHides(stations, hidesEach);
        // A list builds each host in its own node, so no host has to be moved or copied as more
        // are added.
        std::list<Host> hosts;
        for (int station = 1; station <= stations; ++station) {
            const Host::Conditions unloading = {{{"WORKORDER", text::format("%W%d", station)},
                                                 {"HIDES", hidesOf(station, hidesEach).join(u' ')}}};
            // ASSERT_TRUE can't be used in a function that returns a value, so a host that fails
            // to pause is only recorded here. Callers must check HasFailure() before they go on.
            EXPECT_TRUE(hosts.emplace_back("Leather.UnloadsEachHideAlone", unloading).pauses());
        }
        return hosts;
    }

    /// Starts the hosts, lets them all go at once, and returns what each was told, by code.
    static QStringList race(std::list<Host>& hosts)
    {
        // Two loops, because waiting for a host in the loop that resumes it would run the hosts
        // one after another and leave nothing to race.
        for (Host& host : hosts)
            host.resume();
        QStringList told;
        for (Host& host : hosts) {
            EXPECT_TRUE(host.finishes());
            // Only lines that begin with "- " report an outcome. They are gathered host by host,
            // so their order says nothing about which host came first.
            told << host.output().split(u'\n').filter(QRegularExpression("^- "));
        }
        return told;
    }

    /// From now on, the first statement that inserts a row of the table that the condition takes (of `new`)
    /// waits for the port for as long as nobody answers it.
    /// An unload note for each work order, of its first hide, with a remnant to return.
    void addUnloadNotes(int workOrders)
    {
        for (int workOrder = 1; workOrder <= workOrders; ++workOrder) {
            // gen_id with a step of 0 reads the counter without advancing it, which ties the row
            // to the header just inserted. That holds only while nobody else draws from
            // IDDDTCOUNTER in between, so the notes are added before hosts are let go.
            sql("insert into DDT (ID, LINEA, DATADOCUMENTO) values (next value for IDDDTCOUNTER, 'SCAPEL', current_date);"
                "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, SERIALE, NOTE, QUANTITAINCIFRE) "
                "values (gen_id(IDDDTCOUNTER, 0), 1, 'VITELLO-NERO', :hide, '<SFRIDO:1,5>', 2.5)",
                {{"hide", text::format("W%d-1", workOrder)}});
        }
    }

    // The trigger opens a connection to a port where somebody listens but never speaks, so the
    // insert hangs inside its transaction, which keeps its locks and its uncommitted rows. When
    // the listener closes, the connection fails, "when any do exit" swallows the error and the
    // insert goes ahead. The condition is pasted into the trigger as it stands. The name STALL is
    // fixed, so a second call needs the first trigger dropped.
    void stallAt(const QString& table, const QString& condition, quint16 port)
    {
        db::Transaction stalling(otherWorkstation());
        stalling.execute(text::format(R"(
            create trigger STALL for %s before insert as
            begin
                if (%s) then
                    execute statement 'commit' on external '127.0.0.1/%d:nothing';
                when any do exit;
            end)",
                                      table, condition, port));
        // The other connections meet the trigger only once it is committed.
        stalling.commit();
    }

    /// The notes of the line, their distinct numbers per year, the lowest and the highest number.
    QStringList numbersOn(const QString& line)
    {
        // A result such as "<year>|100|100|0001|0100" proves the numbering: as many distinct
        // numbers as notes means no duplicate, and a highest number equal to the count means no
        // gap. A note without a number would count in the first figure but not in the second, as
        // count(distinct) skips nulls.
        return rows("select extract(year from DATADOCUMENTO), count(*), count(distinct NDOCUMENTO), "
                    "min(NDOCUMENTO), max(NDOCUMENTO) from DDT where LINEA = :line group by 1",
                    {{"line", line}});
    }

    /// The rows of the line's notes that hold a hide, their distinct hides, and the stock movements of the
    /// line.
    QStringList hidesOn(const QString& line)
    {
        // RDB$DATABASE has a single row, so the three counts come back as one string.
        // "100|100|100" means 100 rows with a hide, no hide on two of them, and one stock movement
        // for each. A hide posted twice would raise only the last figure.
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
    std::list<Host> hosts = unloadingEachHideAlone(stations, hidesEach);
    // Stops here if a host didn't pause, which the helper could only record.
    ASSERT_FALSE(HasFailure());
    const QStringList told = race(hosts);

    EXPECT_EQ(told.size(), stations * hidesEach);
    // filter() keeps the order, so the lists are equal only if each line reports success.
    EXPECT_EQ(told.filter(QRegularExpression(": Scarico pelle completato$")), told);
    EXPECT_THAT(numbersOn("SCAPEL"),
                ElementsAre(text::format("%d|100|100|0001|0100", QDate::currentDate().year())));
    EXPECT_THAT(hidesOn("SCAPEL"), ElementsAre("100|100|100"));
}

TEST_F(LeatherStations, ThirtyUnloadingAtOnceOnABusyMachineUnloadEachHideOnceAndSaySo)
{
    constexpr int stations = 30, hidesEach = 10;
    std::list<Host> hosts = unloadingEachHideAlone(stations, hidesEach);
    ASSERT_FALSE(HasFailure());
    // All their postings move the one article.
    const QStringList told = [&] {
        // The load lasts until race() has returned, that is, until the last host has been waited
        // for. The lambda limits it to the race, so the queries below run without it.
        const BusyCores busy;
        return race(hosts);
    }();

    EXPECT_EQ(told.size(), stations * hidesEach);
    // The negative lookahead keeps the lines that are not a success, so a failure prints just
    // those and not all 300.
    EXPECT_THAT(told.filter(QRegularExpression("^(?!- W[0-9-]+: Scarico pelle completato$)")), IsEmpty());
    EXPECT_THAT(numbersOn("SCAPEL"),
                ElementsAre(text::format("%d|300|300|0001|0300", QDate::currentDate().year())));
    EXPECT_THAT(hidesOn("SCAPEL"), ElementsAre("300|300|300"));
    // SCARICATO is 0 on a note that is saved but not yet taken out of stock.
    EXPECT_THAT(rows("select count(*) from DDT where LINEA = 'SCAPEL' and SCARICATO = 0"), ElementsAre("0"));
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

TEST_F(LeatherStations, TwoReturningTheSameWorkOrdersReturnEachOnce)
{
    constexpr int workOrders = 20;
    addHides(workOrders, 1);
    QStringList barcodes;
    for (int workOrder = 1; workOrder <= workOrders; ++workOrder) {
        barcodes << text::format("%W%d", workOrder);
        // A return finds only hides that are already on an unload note, so each work order gets
        // one here, with a remnant in NOTE.
        sql("insert into DDT (ID, LINEA, DATADOCUMENTO) values (next value for IDDDTCOUNTER, 'SCAPEL', current_date);"
            "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, SERIALE, NOTE, QUANTITAINCIFRE) "
            "values (gen_id(IDDDTCOUNTER, 0), 1, 'VITELLO-NERO', :hide, '<SFRIDO:1,5>', 2.5)",
            {{"hide", text::format("W%d-1", workOrder)}});
    }
    const Host::Conditions returning = {{{"BARCODES", barcodes.join(u' ')}}};
    std::list<Host> hosts;
    // Both stations get the same 20 barcodes in the same order, so they keep meeting on the same
    // work order.
    for (int station = 0; station < 2; ++station)
        ASSERT_TRUE(hosts.emplace_back("Leather.ReturnsEachWorkOrder", returning).pauses());
    const QStringList told = race(hosts);

    for (const QString& barcode : barcodes) {
        // The colon and space after the barcode keep "%W1" from also matching the lines of %W10 to
        // %W19.
        const QString heading = "- " + barcode + ": ";
        // The other is told so, or, while the first is still moving the note's stock, that it is.
        EXPECT_THAT(told.filter(heading),
                    testing::UnorderedElementsAre(
                        heading + "DDT reso creato",
                        testing::AnyOf(
                            heading + "DDT reso già creato",
                            HasText(heading + "DDT reso in scarico su un'altra postazione (postazione "))));
    }
    // 40 attempts leave 20 notes, numbered 0001 to 0020: the station that came second used up no
    // number.
    EXPECT_THAT(numbersOn("RESOPEL"),
                ElementsAre(text::format("%d|20|20|0001|0020", QDate::currentDate().year())));
    EXPECT_THAT(hidesOn("RESOPEL"), ElementsAre("20|20|20"));
}

TEST_F(LeatherStations, KilledInTheMiddleOfANumberedNoteLeaveItsNumberToTheNext)
{
    // Tries to take the claim under which unload notes are numbered. While another transaction
    // holds it, the insert fails on the unique key. The transaction here is a temporary that
    // nobody commits, so a successful try is not meant to keep the claim.
    const auto claimUnloadLine = [this] {
        return errorOf([&] {
            db::Transaction(otherWorkstation()).execute("insert into NUMBERING_CLAIMS values ('DDT|SCAPEL')");
        });
    };
    addHides(1, 3);
    Host first("Leather.UnloadsEachHideAlone", {{{"WORKORDER", "%W1"}, {"HIDES", "W1-1"}}});
    ASSERT_TRUE(first.pauses());
    // This note takes 0001 and must be finished before the trigger exists, or it would stall too.
    first.resume();
    ASSERT_TRUE(first.finishes());
    {
        // The next note's header will wait for this port for as long as nobody answers.
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        stallAt("DDT", "new.LINEA = 'SCAPEL'", silence.serverPort());
        Host killed("Leather.UnloadsEachHideAlone", {{{"WORKORDER", "%W1"}, {"HIDES", "W1-2"}}});
        ASSERT_TRUE(killed.pauses());
        killed.resume();
        // The connection proves that the host has reached its header insert; killing it earlier
        // might miss the numbering. The limit is two minutes.
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        // The stalled host already holds the claim, so it dies in the middle of numbering and not
        // before it.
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
    // W1-3 gets 0002, the number that the killed host was about to use, and W1-2 is on no note.
    EXPECT_THAT(rows("select NDOCUMENTO, R.SERIALE from DDT D join RIGHEDDT R on R.CODICEDOCUMENTO = D.ID "
                     "where D.LINEA = 'SCAPEL' order by 1"),
                ElementsAre("0001|W1-1", "0002|W1-3"));
    // The join above would not show a header without rows; this count would.
    EXPECT_EQ(scalar("select count(*) from DDT where LINEA = 'SCAPEL'").integer(), 2);
}

TEST_F(LeatherStations, AReturnIsMadeWholeOrNotAtAllAndToldTruly)
{
    addHides(3, 2);
    // Work order 1 has its two hides unloaded, 2 none, and 3 one with a residual and one without.
    for (const auto& [hide, residual] :
         {std::pair{"W1-1", "1,5"}, {"W1-2", "1,5"}, {"W3-1", "1,5"}, {"W3-2", "0"}}) {
        sql("insert into DDT (ID, LINEA, DATADOCUMENTO) values (next value for IDDDTCOUNTER, 'SCAPEL', current_date);"
            "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, SERIALE, NOTE, QUANTITAINCIFRE) "
            "values (gen_id(IDDDTCOUNTER, 0), 1, 'VITELLO-NERO', :hide, :note, 2.5)",
            {{"hide", hide}, {"note", "<SFRIDO:" + QString(residual) + ">"}});
    }
    // Gives rows, rows with a hide, and notes. The left join makes a header without rows show up
    // as "1|0|1", so "0|0|0" means that nothing at all was left behind.
    const auto notes = [this] {
        return rows("select count(*), count(R.SERIALE), count(distinct D.ID) from DDT D "
                    "left join RIGHEDDT R on R.CODICEDOCUMENTO = D.ID where D.LINEA = 'RESOPEL'")
            .front();
    };
    // Setting the column to itself changes nothing but locks the hide's row, until anotherTask is
    // reset.
    auto anotherTask = lockWith("update SERIALI set SERIALE = SERIALE where SERIALE = 'W1-2'");
    // One barcode for each step below. With PAUSES the host stops after each, so the test can
    // change the conditions between two attempts of the same station.
    Host station("Leather.ReturnsEachWorkOrder",
                 {{{"BARCODES", "%W2 %W1 %W1 %W1 %W1 %W3 %W3"}, {"PAUSES", "1"}}});
    ASSERT_TRUE(station.pauses());
    // What happens before each barcode, by index. Step 1 meets the locked hide, step 2 swaps the
    // lock for an empty setting, and step 3 restores the setting so that %W1 can succeed. The
    // order of before, told, counts and BARCODES must stay in step.
    const std::function<void()> before[] = {
        [] {},
        [] {},
        [&] {
            anotherTask.reset();
            setSetting("CausaleScaricoDDT", "");
        },
        [&] { setSetting("CausaleScaricoDDT", "SCA"); },
        [] {},
        [] {},
        [] {},
    };
    const char* told[] = {
        "- %W2: Bolla non trovata o seriali non scaricati",
        "- %W1: Seriale W1-2 in reso su un'altra postazione: DDT reso non creato, riprovare fra poco",
        "- %W1: Errore nell'accesso alla DLL esterna per lo scarico di magazzino\n\n"
        "L'impostazione CausaleScaricoDDT non indica una causale esistente\n\nDDT reso non creato",
        "- %W1: DDT reso creato",
        "- %W1: DDT reso già creato",
        "- %W3: DDT reso creato",
        "- %W3: DDT reso già creato",
    };
    // A return note holds a row for each hide with a residual and two rows without a hide. %W1 has
    // two such hides: 2 + 2 = 4 rows, "4|2|1". %W3 has one, as W3-2 has residual 0, and adds 3
    // rows: "7|3|2". Repeats and failures leave the figures as they were.
    const char* counts[] = {"0|0|0", "0|0|0", "0|0|0", "4|2|1", "4|2|1", "7|3|2", "7|3|2"};
    for (int step = 0; step < int(std::size(told)); ++step) {
        before[step]();
        station.resume();
        ASSERT_TRUE(station.pauses());
        // Who holds the hide, as the server tells it, is the other connection's machine and moment.
        QString said = station.output().section(u'\n', 0, -3);
        // The text in brackets varies from run to run, so it is checked for its opening words and
        // then cut out, which leaves a fixed message to compare.
        if (said.contains("altra postazione")) {
            EXPECT_THAT(said, HasText("in reso su un'altra postazione (postazione "));
            said.remove(QRegularExpression(" \\(postazione [^)]*\\)"));
        }
        EXPECT_EQ(said, QString(told[step]));
        EXPECT_EQ(notes(), QString(counts[step])) << told[step];
    }
    // The host is still at the pause after its last barcode and needs one more resume to end.
    station.resume();
    EXPECT_TRUE(station.finishes());
    EXPECT_THAT(hidesOn("RESOPEL"), ElementsAre("3|3|3"));
}

/// A note's kind: the scene that makes it for a work order, and its line.
struct NoteKind {
    const char* scene;
    const char* line;
    // A plain function pointer, so the lambdas below can't capture anything; the work order's
    // number is all they get.
    Host::Conditions (*making)(int workOrder);
    // Text that a completed run prints, also when it completes a note that an earlier run had
    // begun.
    const char* done;
};

const NoteKind alone = {"Leather.UnloadsEachHideAlone", "SCAPEL",
                        [](int n) {
                            return Host::Conditions{{{"WORKORDER", text::format("%W%d", n)},
                                                     {"HIDES", text::format("W%d-1", n)}}};
                        },
                        "Scarico pelle completato"};
// Both hides go on one note, which gives it the second row that afterARow waits for.
const NoteKind together = {"Leather.UnloadsTheHidesOnOneNote", "SCAPEL",
                           [](int n) {
                               return Host::Conditions{{{"WORKORDER", text::format("%W%d", n)},
                                                        {"HIDES", text::format("W%d-1 W%d-2", n, n)}}};
                           },
                           "Scarico pelli completato"};
const NoteKind returned = {"Leather.ReturnsEachWorkOrder", "RESOPEL",
                           [](int n) {
                               return Host::Conditions{{{"BARCODES", text::format("%W%d", n)}}};
                           },
                           "DDT reso creato"};

/// Where the making of a note stops; the condition reads the note's line as %1.
struct Moment {
    const char* table;
    // Runs inside the trigger, so it can read the row being inserted as new. The line is filled in
    // as a quoted SQL literal.
    const char* condition;
};

// The header is not in the table yet, but its number is already being claimed.
const Moment numbering = {"DDT", "new.LINEA = %1"};
// Rows don't carry the line, so it is looked up in the header. The trigger runs in the inserting
// transaction and therefore sees that header before it is committed.
const Moment afterTheHeader = {
    "RIGHEDDT", "new.NRIGA = 1 and (select LINEA from DDT where ID = new.CODICEDOCUMENTO) = %1"};
const Moment afterARow = {"RIGHEDDT",
                          "new.NRIGA = 2 and (select LINEA from DDT where ID = new.CODICEDOCUMENTO) = %1"};
// By now the note itself is committed; only its stock movement is under way.
const Moment inTheStockUnload = {"MOVMAG", "new.RIFLINEADOC = %1"};

// With HostKilled the server must clean up after a vanished client; with ServerLost the host
// survives and must tell the operator what happened.
enum class Fault { HostKilled, ServerLost };

TEST_F(LeatherStations, ANoteCutShortLeavesNothingAndItsNumberToTheNext)
{
    // The members are references to the constants above, because the test recognizes a kind or a
    // moment by its address.
    struct Case {
        const NoteKind& kind;
        const Moment& moment;
        Fault fault;
    };
    const Case cases[] = {
        {alone, afterTheHeader, Fault::HostKilled},      {alone, inTheStockUnload, Fault::HostKilled},
        {together, afterTheHeader, Fault::HostKilled},   {together, afterARow, Fault::HostKilled},
        {together, inTheStockUnload, Fault::HostKilled}, {returned, afterTheHeader, Fault::HostKilled},
        {returned, afterARow, Fault::HostKilled},        {returned, inTheStockUnload, Fault::HostKilled},
        {alone, numbering, Fault::ServerLost},           {together, afterARow, Fault::ServerLost},
        {returned, numbering, Fault::ServerLost},        {returned, afterTheHeader, Fault::ServerLost},
    };
    // Each case gets a work order of its own with two hides: case 1 uses %W1, case 12 uses %W12.
    addHides(std::size(cases), 2);
    for (int n = 1; const Case& fault : cases) {
        if (&fault.kind == &returned) {
            // Only a return needs its hides unloaded beforehand. One note takes both, copied from
            // the work order's own rows. The dash in "W1-" keeps W10 to W12 out. These notes get
            // no number, which matters for the counts at the end.
            sql("insert into DDT (ID, LINEA, DATADOCUMENTO) values (next value for IDDDTCOUNTER, 'SCAPEL', "
                "current_date);"
                "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, SERIALE, NOTE, QUANTITAINCIFRE) "
                "select gen_id(IDDDTCOUNTER, 0), NRIGA, CODICEARTICOLO, SERIALE, '<SFRIDO:1,5>', 2.5 "
                "from RIGHEDDTCAR where SERIALE starting with :hides",
                {{"hides", text::format("W%d-", n)}});
        }
        ++n;
    }

    // True once no user connection but the one asking is left, so the cut host's connection, and
    // its transaction with it, is gone.
    const auto isAlone = [this] {
        return scalar("select count(*) from MON$ATTACHMENTS "
                      "where MON$SYSTEM_FLAG = 0 and MON$ATTACHMENT_ID <> current_connection")
                   .integer() == 0;
    };
    for (int n = 1; const Case& fault : cases) {
        const int workOrder = n++;
        SCOPED_TRACE(text::format("%s on %W%d", fault.kind.scene, workOrder).toStdString());
        Host::Conditions making = fault.kind.making(workOrder);
        {
            QTcpServer silence;
            ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
            stallAt(fault.moment.table, QString(fault.moment.condition).arg(db::literal(fault.kind.line)),
                    silence.serverPort());
            // Makes the host stop after its attempt, so that what it said about the lost server
            // can be read before it ends.
            if (fault.fault == Fault::ServerLost)
                making.variables.insert("PAUSES", "1");
            Host cut(fault.kind.scene, making);
            ASSERT_TRUE(cut.pauses());
            cut.resume();
            ASSERT_TRUE(silence.waitForNewConnection(120'000));
            if (fault.fault == Fault::HostKilled) {
                cut.kill();
            } else {
                // The server goes down while the insert is still waiting in the trigger.
                server->stop();
                ASSERT_TRUE(cut.pauses());
                const QString told = cut.output();
                EXPECT_THAT(told.toStdString(),
                            testing::HasSubstr("server del database non è raggiungibile"));
                // Only at this moment is it the header's own insert that fails, which has a
                // message of its own.
                if (&fault.moment == &numbering) {
                    EXPECT_THAT(told.toStdString(),
                                testing::HasSubstr("Errore interno: impossibile inserire un nuovo record\n"
                                                   "Il server del database non è raggiungibile."));
                }
                cut.kill();
                // The queries below need the server back.
                restartServer();
            }
        }
        // The server rolls the killed host's work back when it notices that the host is gone.
        ASSERT_TRUE(eventually(isAlone));
        // The next case creates a trigger of the same name, and the rerun should not meet this
        // one.
        sql("drop trigger STALL");
        // A header without rows would be half a note.
        EXPECT_THAT(rows("select count(*) from DDT D where LINEA in ('SCAPEL', 'RESOPEL') and not exists "
                         "(select 1 from RIGHEDDT where CODICEDOCUMENTO = D.ID)"),
                    ElementsAre("0"));
        // A note whose stock unload was cut short is whole, and the next run takes it out of stock.
        Host next(fault.kind.scene, fault.kind.making(workOrder));
        ASSERT_TRUE(next.pauses());
        next.resume();
        ASSERT_TRUE(next.finishes());
        EXPECT_THAT(next.output().toStdString(), testing::HasSubstr(fault.kind.done));
    }

    // Each line numbers its notes without a gap, holds each hide once, and has taken each note out of stock
    // once.
    for (const auto& [line, notes, unposted, hides] :
         {std::tuple{"SCAPEL", "7|7|0007", "0", "21|21|11"}, {"RESOPEL", "5|5|0005", "0", "10|10|10"}}) {
        SCOPED_TRACE(line);
        // Leaves out the five unload notes added by hand for the returns, which have no number. Of
        // the twelve cases seven are unloads and five are returns, hence 0007 and 0005.
        const QString numbered = "from DDT where LINEA = :line and NDOCUMENTO is not null";
        EXPECT_THAT(rows("select count(*), count(distinct NDOCUMENTO), max(NDOCUMENTO) " + numbered,
                         {{"line", line}}),
                    ElementsAre(notes));
        EXPECT_THAT(rows("select count(*) " + numbered + " and SCARICATO = 0", {{"line", line}}),
                    ElementsAre(unposted));
        // SCAPEL: three notes of one hide and four of two make 11 hides with a movement; the ten
        // added by hand have none, so "21|21|11". RESOPEL: five notes of two hides, "10|10|10".
        EXPECT_THAT(hidesOn(line), ElementsAre(hides));
    }
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

TEST_F(LeatherStations, AMachineThatDiesNumberingAReturnNoteIsRolledBackAndAnotherReturnsTheHideOnce)
{
    // Declared before the hosts, so it is destroyed after them.
    Machine machine;
    if (!serveAcross(machine))
        GTEST_SKIP() << "No machine on a cable of its own here: " << machine.failure().toStdString();
    addHides(1, 1);
    addUnloadNotes(1);
    QElapsedTimer sinceCable;
    {
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        stallAt("DDT", "new.LINEA = 'RESOPEL'", silence.serverPort());
        Host dying("Leather.ReturnsEachWorkOrder",
                   {.variables = {{"BARCODES", "%W1"}}, .network = machine.name()});
        ASSERT_TRUE(dying.pauses());
        dying.resume();
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        // The cable goes before the kill. The other way round, the dying host's connection would
        // be closed on the network and the server would learn of it at once.
        machine.pullCable();
        sinceCable.start();
        dying.kill();
    }
    // The silence has ended: the server inserts the dead machine's header, holding the line's number, and its
    // answer goes nowhere. The trigger lets the next header by at once.

    // The operator tries again while told that another station holds the hide, until its lease is stale.
    Host next("Leather.ReturnsEachWorkOrder", {{{"BARCODES", "%W1 %W1 %W1 %W1 %W1 %W1"}}});
    // One resume covers the six attempts, as PAUSES is not set.
    ASSERT_TRUE(next.pauses());
    next.resume();
    ASSERT_TRUE(next.finishes());
    std::cout << "Another workstation returned the hide " << sinceCable.elapsed() / 1000.0
              << " s after the cable was pulled" << std::endl;
    EXPECT_THAT(next.output().toStdString(), testing::HasSubstr("- %W1: DDT reso creato"));
    // The dead machine's header was rolled back, so the number 0001 went to this note.
    EXPECT_THAT(numbersOn("RESOPEL"),
                ElementsAre(text::format("%d|1|1|0001|0001", QDate::currentDate().year())));
    EXPECT_THAT(hidesOn("RESOPEL"), ElementsAre("1|1|1"));
}

TEST_F(LeatherStations, AStationFrozenPostingItsNoteIsEndedByItsLeaseAndAnotherPostsTheNoteOnce)
{
    addHides(1, 1);
    // Declared outside the block, since the host has to outlive the silence and be woken at the
    // end.
    Host frozen(alone.scene, alone.making(1));
    QElapsedTimer sinceFrozen;
    {
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        stallAt(inTheStockUnload.table, QString(inTheStockUnload.condition).arg(db::literal(alone.line)),
                silence.serverPort());
        ASSERT_TRUE(frozen.pauses());
        frozen.resume();
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        // Frozen, not killed: its connection stays open, so the server gets no sign that anything
        // is wrong.
        frozen.pause();
        sinceFrozen.start();
    }
    // The silence has ended: the frozen station's stock movement is written and never committed, and its note
    // is committed, not posted, and held by its posting. Later movements pass the trigger at once.
    EXPECT_THAT(rows("select count(*) from DDT where LINEA = 'SCAPEL' and SCARICATO = 0"), ElementsAre("1"));

    // The operator scans the hide again and again, told who holds it until its lease is stale.
    Host::Conditions scanning = alone.making(1);
    // Forty scans at least two seconds apart last about 80 seconds, longer than the 60 allowed
    // below, and leave one for the scan after the posting.
    scanning.variables.insert("HIDES", QStringList(40, "W1-1").join(u' '));
    scanning.variables.insert("PAUSES", "1");
    Host next(alone.scene, scanning);
    ASSERT_TRUE(next.pauses());
    QStringList told;
    // A failed ASSERT_TRUE only leaves the lambda, so the loop below checks HasFailure() itself.
    const auto scan = [&] {
        next.resume();
        ASSERT_TRUE(next.pauses());
        told << next.output().split(u'\n').filter(QRegularExpression("^- "));
    };
    while (told.filter("Scarico pelle completato").isEmpty() && sinceFrozen.elapsed() < 150'000) {
        scan();
        ASSERT_FALSE(HasFailure()) << told.join(u'\n').toStdString();
        QThread::sleep(2);
    }
    // Includes the two-second sleep that follows the successful scan.
    const qint64 posted = sinceFrozen.elapsed();
    ASSERT_FALSE(told.isEmpty());
    std::cout << "Another station posted the note " << posted / 1000.0 << " s after the first froze"
              << std::endl;
    EXPECT_THAT(told.filter("completato"), ElementsAre("- W1-1: Scarico pelle completato"));
    EXPECT_EQ(told.back(), "- W1-1: Scarico pelle completato");
    for (const QString& before : told.mid(0, told.size() - 1))
        EXPECT_THAT(before, HasText("- W1-1: Seriale W1-1 in scarico su un'altra postazione (postazione "));
    EXPECT_LT(posted, 60'000);
    EXPECT_THAT(numbersOn("SCAPEL"),
                ElementsAre(text::format("%d|1|1|0001|0001", QDate::currentDate().year())));
    // The frozen station's movement was never committed; had it counted as well, the last figure
    // would be 2.
    EXPECT_THAT(hidesOn("SCAPEL"), ElementsAre("1|1|1"));
    EXPECT_THAT(rows("select count(*) from DDT where LINEA = 'SCAPEL' and SCARICATO = 0"), ElementsAre("0"));
    EXPECT_THAT(unbalancedStock(), IsEmpty());

    // Once, and the frozen station, ended, posts nothing when it wakes.
    scan();
    EXPECT_EQ(told.back(), "- W1-1: Seriale W1-1 già scaricato");
    // Woken only after the note is posted, to show that the station can't finish its old
    // transaction and post a second movement.
    frozen.wake();
    EXPECT_TRUE(frozen.finishes());
    EXPECT_THAT(hidesOn("SCAPEL"), ElementsAre("1|1|1"));
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

} // namespace
} // namespace torvi::test

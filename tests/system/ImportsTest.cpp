/*
 * Imports customer order files under competition and failure, and checks that each work order,
 * note, serial and stock movement is created once. Most tests note `tally`, start hosts that play
 * Import.Acquires, disturb them at a chosen moment, and compare `growth` with numbers worked out
 * from the generated file; a further undisturbed import must then complete whatever is missing.
 * Moments are chosen with a trigger that hangs on a silent port, with a lock on the import's
 * claim, or by pausing, killing or cutting off a host. The scene pauses before it presses the
 * button and again before it closes its window, so each host has to be resumed twice.
 */
#include "SystemTest.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "session/locks/Semaphores.h"
#include "support/Widgets.h"
#include "workorders/import/ImportClaim.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <unistd.h>

#include <iostream>
#include <list>

namespace torvi::test {
namespace {

/// Work orders `first` to `last` of customer order `number` of 2 March 2026, of 1, 2 and 3 pairs of the last
/// article before them.
QByteArray workOrderLines(int number, int first, int last)
{
    // The three quantities 1, 2 and 3 become three rows of the work order, so 1,500 work orders
    // add 4,500 rows. The barcode is made of both numbers, as in %O77N5, and differs between
    // customer orders.
    QString lines;
    for (int workOrder = first; workOrder <= last; ++workOrder)
        lines += text::format(";4;%d;02/03/2026;;;;;;;%d;%%O%dN%d;;;1;2;3\r\n", number, workOrder, number,
                              workOrder);
    return lines.toLatin1();
}

/// Hides of 2,5 square metres, each for the work order of its own number.
QByteArray hideLines(int number, int first, int last, const QString& hideArticle = "PELLE")
{
    // The hide's number goes into the last column, where it names a work order. A file therefore
    // needs at least as many work orders as hides.
    QString lines;
    for (int hide = first; hide <= last; ++hide)
        lines += text::format(";1;%d;02/03/2026;;;;%s;Vitello;;;;MQ;2,5%s%d\r\n", number, hideArticle,
                              QString(31, u';'), hide);
    return lines.toLatin1();
}

/// Customer order `number`, with one article.
QByteArray customerFile(int number, int workOrders, int hides, const QString& article = "ART",
                        const QString& hideArticle = "PELLE")
{
    // The article line has to come before the work orders, which take the last article above them.
    return text::format("intestazione\r\n;0;;;;;;%s;X/Borsa/NERO;M1;;;;;37;38;39\r\n", article).toLatin1() +
           workOrderLines(number, 1, workOrders) + hideLines(number, 1, hides, hideArticle);
}

enum class Victim { Host, Server };

// A point of the import at which it is made to hang, given as an insert into a table.
struct Moment {
    const char* table;
    const char* when; ///< Of the row that the trigger sees.
    bool isCommitted; ///< The file's rows are, when the fault strikes.
};

class Imports : public SystemTest {
protected:
    /// Presses "Acquisisci" in a host whose import hangs from the first row that matches for as long as the
    /// port is open and nobody answers on it, and calls `meanwhile` while it hangs.
    void stallImport(const Moment& moment, const std::function<void(Host& host, QTcpServer& port)>& meanwhile)
    {
        // The port accepts connections but never speaks, so the server waits in the trigger and
        // the import with it. Once the port is closed the connection is refused, `when any do
        // exit` swallows the error, and the inserts go on.
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        db::Transaction transaction(otherWorkstation());
        transaction.execute(text::format("create trigger STALL for %s after insert as begin "
                                         "if (%s) then execute statement 'commit' on external "
                                         "'127.0.0.1/%d:nothing'; when any do exit; end",
                                         moment.table, moment.when, silence.serverPort()));
        // The trigger has to be committed before the host starts, or the import would run past it.
        transaction.commit();
        Host host = start("Import.Acquires");
        ASSERT_TRUE(host.pauses());
        host.resume();
        // The trigger's own connection is the sign that the import has reached the chosen row.
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        // A failed ASSERT inside `meanwhile` leaves only that function, so the tests look at
        // `HasFatalFailure` afterwards.
        meanwhile(host, silence);
    }

    // Empties the work folder, so that the counts come only from the files that a test writes.
    Imports() { TDirectory::DeleteContents("ordini/lavoro"); }

    /// Work orders, their rows, incoming notes, their rows, serials, links of hides to work orders, stock
    /// movements and the hides' stock.
    QString tally()
    {
        // RDB$DATABASE has a single row, so the eight values arrive as one line joined by bars.
        // `growth` and the expected strings rely on their order.
        return rows("select (select count(*) from ORDC), (select count(*) from RIGHEORDC), "
                    "(select count(*) from DDTCAR), (select count(*) from RIGHEDDTCAR), "
                    "(select count(*) from SERIALI), (select count(*) from QJ_PELLI_ORDINI), "
                    "(select count(*) from MOVMAG), "
                    "(select coalesce(sum(QUANTITAPRESENTE), 0) from PROGMAG where CODICE = 'PELLE') "
                    "from RDB$DATABASE")[0];
    }

    /// What each count of `tally` has gained.
    QString growth(const QString& before)
    {
        const QStringList was = before.split(u'|'), is = tally().split(u'|');
        QStringList grown;
        for (qsizetype count = 0; count < is.size(); ++count)
            grown << QString::number(QString(is[count]).replace(u',', u'.').toDouble() -
                                     QString(was[count]).replace(u',', u'.').toDouble());
        return grown.join(u'|');
    }

    /// Presses "Acquisisci" in a host that waits at its first pause, and returns what it showed and logged.
    static QString acquire(Host& host)
    {
        // The second pause comes after the boxes and the log are printed and before the window
        // closes, so the caller still has to resume the host.
        host.resume();
        return host.pauses() ? host.output() : "no end: " + host.output();
    }

    enum class Folder { Shared, OwnCopy };

    /// Workstations that press "Acquisisci" at the same moment, each on the shared work folder or on the copy
    /// of its own; each completes without a box.
    void importTogether(std::initializer_list<Folder> folders)
    {
        const Host::Conditions shared,
            ownCopy = {{{"WORK_FOLDER", installation.path("copia/lavoro/")},
                        {"ACQUIRED_FOLDER", installation.path("copia/acquisiti/")}}};
        // A list builds each host in place and never moves the ones it already has.
        std::list<Host> hosts;
        for (const Folder folder : folders)
            ASSERT_TRUE(
                hosts.emplace_back("Import.Acquires", folder == Folder::Shared ? shared : ownCopy).pauses());
        // Each host is already waiting in front of the button, so the presses fall close together
        // and the imports compete.
        for (Host& host : hosts)
            host.resume();
        for (Host& host : hosts) {
            ASSERT_TRUE(host.pauses());
            EXPECT_THAT(host.output().toStdString(), testing::Not(testing::HasSubstr("Box:")));
            EXPECT_THAT(host.output().toStdString(), testing::HasSubstr("Import completato"));
            host.resume();
            ASSERT_TRUE(host.finishes());
        }
    }

    /// An import by another workstation.
    QString importOnce(const Host::Conditions& conditions = {})
    {
        // Takes a host through both pauses to its end. A host that gets stuck gives a text without
        // "Import completato", so the caller's check fails and shows what was printed.
        Host host = start("Import.Acquires", conditions);
        if (!host.pauses())
            return "no pause";
        const QString said = acquire(host);
        host.resume();
        return host.finishes() ? said : "no end: " + host.output();
    }
};

TEST_F(Imports, ThreeWorkstationsCreateEachOrderNoteSerialAndLoadOnce)
{
    constexpr int files = 30;
    for (int order = 1; order <= files; ++order) {
        const QByteArray content = customerFile(order, 4, 1);
        installation.write(text::format("ordini/lavoro/ordine-%d.txt", order), content);
        // The copy has the same orders as the shared folder. The third workstation must file its
        // copies without creating anything a second time.
        installation.write(text::format("copia/lavoro/ordine-%d.txt", order), content);
    }
    installation.folder("copia/acquisiti");
    const QString before = tally();

    // Two share the work folder, and the third has a copy of its own.
    importTogether({Folder::Shared, Folder::Shared, Folder::OwnCopy});

    // 30 files of 4 work orders make 120, with 3 sizes each 360 rows. The one hide of each file
    // gives 30 notes, note rows, serials, links and movements, and 30 x 2,5 = 75 of stock.
    EXPECT_EQ(growth(before), "120|360|30|30|30|30|30|75");
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_THAT(TDirectory::GetFiles("copia/lavoro"), IsEmpty());
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), testing::SizeIs(files));
    EXPECT_THAT(TDirectory::GetFiles("copia/acquisiti"), testing::SizeIs(files));
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

TEST_F(Imports, TwoWorkstationsWithOrdersOfTheSameNewArticlesCreateEachArticleOnce)
{
    constexpr int articles = 20;
    for (int article = 1; article <= articles; ++article) {
        const QString model = text::format("NUOVO%d", article), hide = text::format("CUOIO%d", article);
        installation.write(text::format("ordini/lavoro/ordine-%d.txt", article),
                           customerFile(article, 2, 1, model, hide));
        // Orders 1 and 101 name the same new model and hide, and so on up to 20 and 120, so both
        // workstations want to create the same articles.
        installation.write(text::format("copia/lavoro/ordine-%d.txt", 100 + article),
                           customerFile(100 + article, 2, 1, model, hide));
    }
    installation.folder("copia/acquisiti");
    importTogether({Folder::Shared, Folder::OwnCopy});

    // Four rows for each of the 20 pairs of model and hide make 80, and equal counts mean that
    // none exists twice. Without `coalesce`, an article with no extension would give null and drop
    // out of the distinct count.
    EXPECT_THAT(rows("select count(*), count(distinct CODICE || '|' || coalesce(ESTENSIONE, '')) from ANAMAG "
                     "where CODICE starting with 'NUOVO' or CODICE starting with 'CUOIO'"),
                ElementsAre("80|80"));
    // The first and last order of either folder, with 2 work orders each.
    EXPECT_EQ(scalar("select count(*) from ORDC where NUMEROORDINECLI in ('1', '20', '101', '120')"), 8);
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_THAT(TDirectory::GetFiles("copia/lavoro"), IsEmpty());
}

void PrintTo(const std::tuple<Victim, Moment>& fault, std::ostream* out)
{
    *out << (std::get<Victim>(fault) == Victim::Host ? "host" : "server") << " at "
         << std::get<Moment>(fault).table;
}

class Fault : public Imports, public testing::WithParamInterface<std::tuple<Victim, Moment>> {};

TEST_P(Fault, LeavesTheFileWholeOrUntouchedAndTheNextRunMakesItWhole)
{
    const auto [victim, moment] = GetParam();
    // Large enough for the triggers to strike in the middle: at work order 300 of 1,500, or at
    // note row 50 of 100.
    constexpr int workOrders = 1'500, hides = 100;
    const QByteArray content = customerFile(77, workOrders, hides);
    const QString path = installation.write("ordini/lavoro/ordine-77.txt", content);
    const QString before = tally();
    // 1,500 work orders, 4,500 rows, one note, four counts of 100 for the hides, and 100 x 2,5 =
    // 250 of stock.
    const QString whole =
        text::format("%d|%d|1|%d|%d|%d|%d|250", workOrders, 3 * workOrders, hides, hides, hides, hides);
    stallImport(moment, [&](Host& host, QTcpServer&) {
        if (victim == Victim::Host) {
            host.kill();
        } else {
            // Unlike a killed host, this one lives on and must tell the operator. It pauses after
            // the failed import, and the server is back before its window closes.
            server->stop();
            ASSERT_TRUE(host.pauses());
            EXPECT_THAT(host.output().toStdString(), testing::HasSubstr("Box: "));
            EXPECT_THAT(host.output().toStdString(), testing::HasSubstr("server del database"));
            EXPECT_THAT(host.output().toStdString(), testing::Not(testing::HasSubstr("Import completato")));
            restartServer();
            host.resume();
            ASSERT_TRUE(host.finishes());
        }
    });
    ASSERT_FALSE(HasFatalFailure());
    // The server undoes the killed host's work when it notices that the host is gone.
    db::Transaction waiting(otherWorkstation(), db::mask::readCommittedNoWait);
    // The transaction does not wait, so a row that is still locked gives an error at once and the
    // update is tried again. Success means that the lost import has let go of its claim.
    ASSERT_TRUE(eventually([&] {
        return errorOf([&] {
                   waiting.execute("update SEMAFORI_SITUAZIONI set NOMESITUAZIONE = NOMESITUAZIONE");
               }) == u"(no error)";
    }));
    waiting.rollback();
    sql("drop trigger STALL");

    // Stock is loaded after the file's own rows are committed. A fault at that point leaves
    // 1500|4500|1|100|100|100|0|0, with movements and stock missing, and an earlier one leaves
    // nothing.
    EXPECT_EQ(growth(before),
              moment.isCommitted ? QString(whole).replace("|100|250", "|0|0") : "0|0|0|0|0|0|0|0");
    // In either case the file stays in the work folder unchanged, because the next run needs it.
    EXPECT_EQ(files::read(path), content);

    const QString next = importOnce();
    EXPECT_THAT(next.toStdString(), testing::HasSubstr("Import completato"));
    EXPECT_THAT(next.toStdString(), testing::Not(testing::HasSubstr("Box:")));
    // The total is the same whether the next run starts from nothing or only adds the stock, so
    // rows already committed are not created again.
    EXPECT_EQ(growth(before), whole);
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), testing::Contains("ordine-77.txt"));
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

// Both victims at three moments give six cases. Only the one at MOVMAG comes after the commit.
INSTANTIATE_TEST_SUITE_P(, Fault,
                         testing::Combine(testing::Values(Victim::Host, Victim::Server),
                                          testing::Values(Moment{"ORDC", "new.NDOCUMENTO = '300'", false},
                                                          Moment{"RIGHEDDTCAR", "new.NRIGA = 50", false},
                                                          Moment{"MOVMAG", "1 = 1", true})));

void PrintTo(const Moment& moment, std::ostream* out)
{
    *out << moment.table;
}

class Grows : public Imports, public testing::WithParamInterface<Moment> {};

// The customer's program goes on writing the file while a workstation imports it: as its work orders are
// written, just before the commit, or after it, while the stock is loaded.
TEST_P(Grows, AFileIsImportedAndFiledOnlyAsItStandsAtTheCommit)
{
    const Moment moment = GetParam();
    const QByteArray content = customerFile(77, 1'500, 100);
    // Ten more work orders and five more hides, numbered on from the first part, bring the totals
    // to 1,510 and 105.
    const QByteArray added = workOrderLines(77, 1'501, 1'510) + hideLines(77, 101, 105);
    const QString path = installation.write("ordini/lavoro/ordine-77.txt", content);
    const QString before = tally();
    QString said;
    stallImport(moment, [&](Host& host, QTcpServer& silence) {
        // The import has read the file by now and hangs on its rows, so these lines are not among
        // those it is writing.
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::Append));
        ASSERT_EQ(file.write(added), added.size());
        file.close();
        // Dropping the waiting connection ends the hang with an error that the trigger ignores.
        // Closing the port as well keeps later rows from hanging, since MOVMAG's trigger fires on
        // each insert.
        silence.nextPendingConnection()->abort();
        silence.close();
        ASSERT_TRUE(host.pauses());
        said = host.output();
        host.resume();
        ASSERT_TRUE(host.finishes());
    });
    ASSERT_FALSE(HasFatalFailure());
    sql("drop trigger STALL");
    EXPECT_THAT(said.toStdString(), testing::Not(testing::HasSubstr("Import completato")));
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("Import non completato: 1 file restano"));
    EXPECT_THAT(said.toStdString(), testing::Not(testing::HasSubstr("Box:")));
    // Whatever has become of the import, the file in the work folder keeps all its lines, old and
    // new.
    EXPECT_TRUE(files::read(path) == content + added);

    if (moment.isCommitted) {
        // Too late to undo: the operator is told, the file that has grown stays as it is, and the next run
        // imports what it has gained.
        EXPECT_THAT(said.toStdString(), testing::HasSubstr("è cambiato subito dopo il suo import"));
        // Only the first part is in the database, and only that part is filed as acquired.
        EXPECT_EQ(growth(before), "1500|4500|1|100|100|100|100|250");
        EXPECT_TRUE(files::read("ordini/acquisiti/ordine-77.txt") == content);
        const QString next = importOnce();
        EXPECT_THAT(next.toStdString(), testing::HasSubstr("Totale bolle lavoro create: 10"));
        EXPECT_THAT(next.toStdString(), testing::HasSubstr("Import completato"));
        // The next run reads the whole file again but adds only 10 work orders, 30 rows and 5
        // hides. The late hides come on a second note, with 5 x 2,5 = 12.5 more stock.
        EXPECT_EQ(growth(before), "1510|4530|2|105|105|105|105|262.5");
        EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
        // The name is taken by the first part, so the full file gets a number and replaces
        // nothing.
        EXPECT_TRUE(files::read("ordini/acquisiti/ordine-77 (2).txt") == content + added);
        EXPECT_THAT(unbalancedStock(), IsEmpty());
        return;
    }
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("è cambiato mentre veniva importato"));
    // Before the commit everything can still be undone. The next run then takes the grown file in
    // one go, with all 105 hides on one note.
    EXPECT_EQ(growth(before), "0|0|0|0|0|0|0|0");
    const QString next = importOnce();
    EXPECT_THAT(next.toStdString(), testing::HasSubstr("Import completato"));
    EXPECT_EQ(growth(before), "1510|4530|1|105|105|105|105|262.5");
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_TRUE(files::read("ordini/acquisiti/ordine-77.txt") == content + added);
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Grows,
                         testing::Values(Moment{"ORDC", "new.NDOCUMENTO = '300'", false},
                                         Moment{"RIGHEDDTCAR", "new.NRIGA = 100", false},
                                         Moment{"MOVMAG", "1 = 1", true}),
                         [](const auto& moment) { return std::string(moment.param.table); });

TEST_F(Imports, AFileThatAnotherProgramIsStillWritingIsLeftUntilItIsWhole)
{
    const QByteArray content = customerFile(77, 1'500, 100);
    const QByteArray added = workOrderLines(77, 1'501, 1'510) + hideLines(77, 101, 105);
    QFile writer(installation.write("ordini/lavoro/ordine-77.txt", content));
    // Nothing is written before the import runs, so only the open handle shows that another
    // program is still at work on the file.
    ASSERT_TRUE(writer.open(QFile::Append));
    const QString before = tally();
    const QString said = importOnce();
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("un altro programma lo sta ancora scrivendo"));
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("Import non completato: 1 file restano"));
    EXPECT_EQ(growth(before), "0|0|0|0|0|0|0|0");

    ASSERT_EQ(writer.write(added), added.size());
    writer.close();
    EXPECT_THAT(importOnce().toStdString(), testing::HasSubstr("Import completato"));
    EXPECT_EQ(growth(before), "1510|4530|1|105|105|105|105|262.5");
    EXPECT_TRUE(files::read("ordini/acquisiti/ordine-77.txt") == content + added);
}

// While a workstation waits for the import that another holds, the other files the file and the customer
// sends a new one of the same name.
TEST_F(Imports, ANewFileOfTheNameThatCameWhileAnImportWaitedIsImportedAndNeverOverwritten)
{
    // Its lines end in LF alone, so that the import would write it back.
    const QByteArray first = QByteArray(customerFile(1, 1, 1)).replace("\r\n", "\n");
    const QByteArray second = customerFile(2, 1, 1);
    const QString path = installation.write("ordini/lavoro/ordine.txt", first);
    const QString before = tally();
    // The semaphore table has to be there before the claim's row can go into it.
    ASSERT_EQ(TSemaforiSituazioni(otherWorkstation(), 2).VerificaStrutturaSemafori(), std::nullopt);
    const QString claimed = ImportClaim::name;
    // The row must exist and be committed, because the lock below is an update of it.
    sql("insert into SEMAFORI_SITUAZIONI values (:name)", {{"name", claimed}});
    QString said;
    {
        // Holds the claim as another workstation's import would, until `other` is reset.
        auto other = lockWith("update SEMAFORI_SITUAZIONI set NOMESITUAZIONE = NOMESITUAZIONE "
                              "where NOMESITUAZIONE = '" +
                              claimed + "'");
        // The watch is set before the host starts, so the event waits in the descriptor even if
        // the host is quick. IN_CLOSE_NOWRITE comes when a program that opened the file only for
        // reading closes it.
        const int reads = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(::inotify_add_watch(reads, QFile::encodeName(path), IN_CLOSE_NOWRITE), 0);
        Host host = start("Import.Acquires");
        ASSERT_TRUE(host.pauses());
        host.resume();
        // It has read the file, and now waits for the claim.
        pollfd read = {.fd = reads, .events = POLLIN};
        // Without this wait the file could be exchanged before the host has read it, and the host
        // would simply import the new one.
        ASSERT_EQ(::poll(&read, 1, 60'000), 1);
        ::close(reads);
        // The exchange is finished before the claim is released, so the host wakes to a different
        // file under the name it has read.
        ASSERT_TRUE(TFile::Move(path, "ordini/acquisiti/ordine.txt"));
        installation.write("ordini/lavoro/ordine.txt", second);
        other.reset();
        ASSERT_TRUE(host.pauses());
        said = host.output();
        host.resume();
        ASSERT_TRUE(host.finishes());
    }
    EXPECT_THAT(said.toStdString(), testing::HasSubstr("resta nella cartella di lavoro: è cambiato"));
    EXPECT_THAT(said.toStdString(), testing::Not(testing::HasSubstr("Import completato")));
    // The host may import neither the lines it has in memory nor the new file that it has not
    // read.
    EXPECT_EQ(growth(before), "0|0|0|0|0|0|0|0");
    EXPECT_EQ(files::read(path), second);
    EXPECT_EQ(files::read("ordini/acquisiti/ordine.txt"), first);

    const QString next = importOnce();
    EXPECT_THAT(next.toStdString(), testing::HasSubstr("Import completato"));
    // One work order with 3 rows and one hide. They belong to customer order 2, because order 1
    // was only moved by the test and never imported.
    EXPECT_EQ(growth(before), "1|3|1|1|1|1|1|2.5");
    EXPECT_THAT(rows("select distinct NUMEROORDINECLI from ORDC where NUMEROORDINECLI in ('1', '2')"),
                ElementsAre("2"));
    EXPECT_EQ(files::read("ordini/acquisiti/ordine (2).txt"), second);
    EXPECT_EQ(files::read("ordini/acquisiti/ordine.txt"), first);
}

/// A disk of its own under the database, as small as the database and a little more.
class SmallDisk {
public:
    // Moves the folder aside, mounts a memory disk at its old path and copies the files onto it.
    // The disk's size is that of the files plus `spare`. The database must be closed meanwhile, or
    // its server would go on using the files that were moved aside.
    SmallDisk(const QString& folder, qint64 spare) : folder_(folder)
    {
        const QString aside = folder_ + ".fuori";
        QDir().rename(folder_, aside);
        QDir().mkpath(folder_);
        qint64 size = spare;
        for (const QFileInfo& file : QDir(aside).entryInfoList(QDir::Files))
            size += file.size();
        const QByteArray options = "size=" + QByteArray::number(size);
        // Mounting needs privileges that the test may not have, so the result is kept for
        // `isMounted` and for the destructor.
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_), "tmpfs", 0, options) == 0;
        for (const QFileInfo& file : QDir(aside).entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), folder_ + '/' + file.fileName());
    }
    ~SmallDisk()
    {
        // Detaching takes the disk out of the path at once, even if something still has a file
        // open on it.
        if (mounted_)
            ::umount2(QFile::encodeName(folder_), MNT_DETACH);
    }

    bool isMounted() const { return mounted_; }
    // A remount changes only the limit and keeps the files, so the server can go on running.
    void grow(qint64 size)
    {
        ::mount("tmpfs", QFile::encodeName(folder_), "tmpfs", MS_REMOUNT, "size=" + QByteArray::number(size));
    }

private:
    QString folder_;
    bool mounted_ = false;
};

TEST_F(Imports, AFullDiskKeepsNothingOfTheFileAndSaysSo)
{
    constexpr int workOrders = 3'000;
    const QByteArray content = customerFile(78, workOrders, 10);
    const QString path = installation.write("ordini/lavoro/ordine-78.txt", content);
    const QString before = tally();

    // Both the test's own connection and the server have to let go of the database files before
    // the folder is exchanged.
    otherWorkstation().close();
    server->stop();
    std::optional<SmallDisk> disk;
    // One mebibyte to spare, which 3,000 work orders with their 9,000 rows are meant to use up.
    disk.emplace(installation.path("dati"), 1 << 20);
    if (!disk->isMounted())
        GTEST_SKIP() << "No small disk can be mounted here";
    restartServer();

    const QString full = importOnce();
    EXPECT_THAT(full.toStdString(), testing::HasSubstr("Il disco del database è pieno"));
    EXPECT_THAT(full.toStdString(), testing::HasSubstr("No space left on device"));
    EXPECT_THAT(full.toStdString(), testing::Not(testing::HasSubstr("Import completato")));
    EXPECT_EQ(growth(before), "0|0|0|0|0|0|0|0");
    EXPECT_EQ(files::read(path), content);

    // Only the limit is raised, to 512 MiB. The same server must be able to go on after the error.
    disk->grow(512 << 20);
    const QString next = importOnce();
    EXPECT_THAT(next.toStdString(), testing::HasSubstr("Import completato"));
    EXPECT_EQ(growth(before), text::format("%d|%d|1|10|10|10|10|25", workOrders, 3 * workOrders));

    // In this order, so that no one is using the database when the disk under it goes away.
    otherWorkstation().close();
    server->stop();
    disk.reset();
}

class HeldImport : public Imports {
protected:
    // So many work orders keep the import busy long enough to be caught in the middle, while few
    // hides keep the stock part short.
    static constexpr int workOrders = 6'000, hides = 10;

    HeldImport()
        : content(customerFile(79, workOrders, hides)),
          path(installation.write("ordini/lavoro/ordine-79.txt", content)), before(tally()),
          whole(
              text::format("%d|%d|1|%d|%d|%d|%d|25", workOrders, 3 * workOrders, hides, hides, hides, hides))
    {
    }

    /// Starts an import in a host, and returns once the host holds the import and writes the file.
    void startHolding(Host& holder)
    {
        ASSERT_TRUE(holder.pauses());
        holder.resume();
        ASSERT_TRUE(eventually([this] { return isImportHeld(); }, 120'000));
        // The claim is taken before the rows are written, so a little more time lets the host get
        // into the writing.
        QThread::msleep(500);
    }

    bool isImportHeld()
    {
        // Tries to update the claim's row without waiting. If another transaction holds the row,
        // the engine answers with an error about a concurrent update. If the row is free or does
        // not exist yet, there is no error and the import is not held.
        db::Transaction probe(otherWorkstation(), db::mask::readCommittedNoWait);
        return errorOf([&] {
                   probe.execute("update SEMAFORI_SITUAZIONI set NOMESITUAZIONE = NOMESITUAZIONE "
                                 "where NOMESITUAZIONE = 'IMPORT BOLLE LAVORO'");
               })
            .contains("concurrent");
    }

    /// Another workstation's import of the file: whole, once, and the stock balanced.
    void expectImportedOnceBy(const QString& said)
    {
        EXPECT_THAT(said.toStdString(), testing::HasSubstr("Import completato"));
        EXPECT_THAT(said.toStdString(), testing::Not(testing::HasSubstr("Box:")));
        EXPECT_EQ(growth(before), whole);
        EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), testing::Contains("ordine-79.txt"));
        EXPECT_THAT(unbalancedStock(), IsEmpty());
    }

    // Members are initialised in the order of their declaration: `content` has to precede `path`,
    // whose initialiser writes it to the file.
    const QByteArray content;
    const QString path, before, whole;
};

TEST_F(HeldImport, AMachineThatDiesInTheMiddleIsRolledBackAndAnotherImportsTheFileOnce)
{
    Machine machine;
    if (!serveAcross(machine))
        GTEST_SKIP() << "No machine on a cable of its own here: " << machine.failure().toStdString();
    // The host runs on the machine's side of the cable, so pulling it cuts off this host and not
    // the test's own work.
    Host dying = start("Import.Acquires", {.network = machine.name()});
    startHolding(dying);

    // Pulled before the kill, because otherwise the system would close the dead host's connection
    // and the server would hear of it. Now the server has to find out by itself.
    machine.pullCable();
    QElapsedTimer sinceCable;
    sinceCable.start();
    dying.kill(); // nothing of its end reaches the server

    // Has to wait until the dead host's claim is gone. The time printed below shows how long that
    // took.
    const QString said = importOnce();
    std::cout << "Another workstation imported the file " << sinceCable.elapsed() / 1000.0
              << " s after the cable was pulled" << std::endl;
    expectImportedOnceBy(said);
}

// The server commits the import, and its answer never reaches the workstation.
TEST_F(HeldImport, ACommitWhoseAnswerIsLostIsToldAsPerhapsSavedAndTheNextRunCompletesIt)
{
    Machine machine;
    if (!serveAcross(machine))
        GTEST_SKIP() << "No machine on a cable of its own here: " << machine.failure().toStdString();
    // While the server is on the machine's address, which goes with the machine.
    const auto closing = qScopeGuard([&] { otherWorkstation().close(); });
    QTcpServer silence;
    ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
    db::Transaction transaction(otherWorkstation());
    // The trigger runs at the commit of any transaction, so the condition lets those pass that see
    // no order 79. The one that wrote the order sees its own rows and hangs while it is being
    // committed.
    transaction.execute(
        text::format("create trigger STALL on transaction commit as begin "
                     "if (exists (select 1 from ORDC where NUMEROORDINECLI = '79')) then "
                     "execute statement 'commit' on external '127.0.0.1/%d:nothing'; when any do exit; end",
                     silence.serverPort()));
    transaction.commit();
    Host cut = start("Import.Acquires", {.network = machine.name()});
    ASSERT_TRUE(cut.pauses());
    cut.resume();
    ASSERT_TRUE(silence.waitForNewConnection(120'000)); // the commit waits on the server
    machine.pullCable();
    // Ends the host's connections while the server is still in the commit, so the host learns of
    // the loss without knowing how the commit ends.
    machine.dropConnections();
    ASSERT_TRUE(cut.pauses());
    const std::string said = cut.output().toStdString();
    cut.kill();
    EXPECT_THAT(said, testing::HasSubstr("Box: Non si sa se il file"));
    EXPECT_THAT(said, testing::HasSubstr("può essere stato salvato. Il prossimo import lo verifica"));
    // The host cannot know the result, so it may not say that nothing was saved.
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("nulla")));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("Import completato")));

    // Releases the trigger, and the server finishes the commit although its client is gone.
    silence.nextPendingConnection()->abort();
    silence.close();
    EXPECT_TRUE(eventually([&] { return growth(before) != "0|0|0|0|0|0|0|0"; }));
    sql("drop trigger STALL");
    // The file's rows are in, but movements and stock are not: 6000|18000|1|10|10|10|0|0. The host
    // was cut off before it could load them.
    EXPECT_EQ(growth(before), QString(whole).replace("|10|25", "|0|0"));
    EXPECT_EQ(files::read(path), content);
    expectImportedOnceBy(importOnce());
    // The completing run files the file once, so there is no numbered second copy.
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"),
                testing::Not(testing::Contains("ordine-79 (2).txt")));
}

TEST_F(HeldImport, APausedImportThatLosesItsClaimSaysSoAndTheOtherImportsTheFileOnce)
{
    sql("drop table WORKSTATION_LEASES"); // as in a company made before leases
    Host paused = start("Import.Acquires");
    startHolding(paused);
    // The process stands still but its connection stays open, so the server sees no broken
    // connection to clean up after.
    paused.pause();
    QElapsedTimer sincePause;
    sincePause.start();

    const QString said = importOnce();
    std::cout << "Another workstation imported the file " << sincePause.elapsed() / 1000.0
              << " s after the first was paused" << std::endl;
    expectImportedOnceBy(said);

    // When it wakes, the other workstation has already imported and filed the file.
    paused.wake();
    ASSERT_TRUE(paused.pauses());
    EXPECT_THAT(paused.output().toStdString(), testing::HasSubstr("Box: "));
    EXPECT_THAT(
        paused.output().toStdString(),
        testing::HasSubstr("non è stato importato da questa postazione, che non ne ha scritto nulla: il "
                           "file non è più nella cartella di lavoro: lo ha preso un'altra postazione"));
    // It may speak only for itself: the file's rows have been written, by the other workstation.
    EXPECT_THAT(paused.output().toStdString(), testing::Not(testing::HasSubstr("nulla è stato scritto")));
    EXPECT_THAT(paused.output().toStdString(), testing::Not(testing::HasSubstr("Import completato")));
    paused.kill();
    // The awakened host has added nothing to what the other one imported.
    EXPECT_EQ(growth(before), whole);
}

// The workstation that was set aside wakes while the one that took its place imports the file.
TEST_F(HeldImport, AWorkstationSetAsideWhileAnotherImportsSaysOnlyWhatIsTrue)
{
    Host aside = start("Import.Acquires");
    startHolding(aside);
    aside.pause();
    Host other = start("Import.Acquires");
    ASSERT_TRUE(other.pauses());
    other.resume();
    // Waits until the server no longer lists a connection of the paused process, which means that
    // the other workstation has had it set aside. Only then is the first host woken, while the
    // other is at work on the file.
    ASSERT_TRUE(eventually(
        [&] {
            return scalar("select count(*) from MON$ATTACHMENTS where MON$REMOTE_PID = :pid",
                          {{"pid", aside.processId()}}) == 0;
        },
        120'000));
    aside.wake();
    ASSERT_TRUE(aside.pauses());
    const std::string said = aside.output().toStdString();
    aside.kill();
    EXPECT_THAT(
        said, testing::HasSubstr("non è stato importato da questa postazione, che non ne ha scritto nulla"));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("nulla è stato scritto")));
    // The file may still be in the folder at this moment, but the other workstation is about to
    // file it, so the message may not promise that it stays.
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("resta nella cartella di lavoro")));
    // The other import must finish as if it had been alone, with each row created once.
    ASSERT_TRUE(other.pauses());
    expectImportedOnceBy(other.output());
}

} // namespace
} // namespace torvi::test

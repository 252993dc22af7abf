#include "SystemTest.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "support/Widgets.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>

#include <sys/mount.h>

#include <iostream>
#include <list>

namespace torvi::test {
namespace {

/// Customer order `number` of 2 March 2026: work orders of 1, 2 and 3 pairs of the article, and hides of 2,5
/// square metres, each for one work order.
QByteArray customerFile(int number, int workOrders, int hides, const QString& article = "ART",
                        const QString& hideArticle = "PELLE")
{
    QString lines = text::format("intestazione\r\n;0;;;;;;%s;X/Borsa/NERO;M1;;;;;37;38;39\r\n", article);
    for (int workOrder = 1; workOrder <= workOrders; ++workOrder)
        lines += text::format(";4;%d;02/03/2026;;;;;;;%d;%%O%dN%d;;;1;2;3\r\n", number, workOrder, number,
                              workOrder);
    for (int hide = 1; hide <= hides; ++hide)
        lines += text::format(";1;%d;02/03/2026;;;;%s;Vitello;;;;MQ;2,5%s%d\r\n", number, hideArticle,
                              QString(31, u';'), hide);
    return lines.toLatin1();
}

class Imports : public SystemTest {
protected:
    Imports() { TDirectory::DeleteContents("ordini/lavoro"); }

    /// Work orders, their rows, incoming notes, their rows, serials, links of hides to work orders, stock
    /// movements and the hides' stock.
    QString tally()
    {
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
        std::list<Host> hosts;
        for (const Folder folder : folders)
            ASSERT_TRUE(
                hosts.emplace_back("Import.Acquires", folder == Folder::Shared ? shared : ownCopy).pauses());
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
        installation.write(text::format("copia/lavoro/ordine-%d.txt", order), content);
    }
    installation.folder("copia/acquisiti");
    const QString before = tally();

    // Two share the work folder, and the third has a copy of its own.
    importTogether({Folder::Shared, Folder::Shared, Folder::OwnCopy});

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
        installation.write(text::format("copia/lavoro/ordine-%d.txt", 100 + article),
                           customerFile(100 + article, 2, 1, model, hide));
    }
    installation.folder("copia/acquisiti");
    importTogether({Folder::Shared, Folder::OwnCopy});

    EXPECT_THAT(rows("select count(*), count(distinct CODICE || '|' || coalesce(ESTENSIONE, '')) from ANAMAG "
                     "where CODICE starting with 'NUOVO' or CODICE starting with 'CUOIO'"),
                ElementsAre("80|80"));
    EXPECT_EQ(scalar("select count(*) from ORDC where NUMEROORDINECLI in ('1', '20', '101', '120')"), 8);
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_THAT(TDirectory::GetFiles("copia/lavoro"), IsEmpty());
}

enum class Victim { Host, Server };

struct Moment {
    const char* table;
    const char* when; ///< Of the row that the trigger sees.
    bool isCommitted; ///< The file's rows are, when the fault strikes.
};

void PrintTo(const std::tuple<Victim, Moment>& fault, std::ostream* out)
{
    *out << (std::get<Victim>(fault) == Victim::Host ? "host" : "server") << " at "
         << std::get<Moment>(fault).table;
}

class Fault : public Imports, public testing::WithParamInterface<std::tuple<Victim, Moment>> {
protected:
    /// From the first row that matches, the import hangs for as long as nobody answers on the port.
    void stallOn(const Moment& moment, quint16 port)
    {
        db::Transaction transaction(otherWorkstation());
        transaction.execute(text::format("create trigger STALL for %s after insert as begin "
                                         "if (%s) then execute statement 'commit' on external "
                                         "'127.0.0.1/%d:nothing'; when any do exit; end",
                                         moment.table, moment.when, port));
        transaction.commit();
    }
};

TEST_P(Fault, LeavesTheFileWholeOrUntouchedAndTheNextRunMakesItWhole)
{
    const auto [victim, moment] = GetParam();
    constexpr int workOrders = 1'500, hides = 100;
    const QByteArray content = customerFile(77, workOrders, hides);
    const QString path = installation.write("ordini/lavoro/ordine-77.txt", content);
    const QString before = tally();
    const QString whole =
        text::format("%d|%d|1|%d|%d|%d|%d|250", workOrders, 3 * workOrders, hides, hides, hides, hides);
    {
        QTcpServer silence;
        ASSERT_TRUE(silence.listen(QHostAddress::LocalHost));
        stallOn(moment, silence.serverPort());
        Host host = start("Import.Acquires");
        ASSERT_TRUE(host.pauses());
        host.resume();
        ASSERT_TRUE(silence.waitForNewConnection(120'000));
        if (victim == Victim::Host) {
            host.kill();
        } else {
            server->stop();
            ASSERT_TRUE(host.pauses());
            EXPECT_THAT(host.output().toStdString(), testing::HasSubstr("Box: "));
            EXPECT_THAT(host.output().toStdString(), testing::HasSubstr("server del database"));
            EXPECT_THAT(host.output().toStdString(), testing::Not(testing::HasSubstr("Import completato")));
            restartServer();
            host.resume();
            ASSERT_TRUE(host.finishes());
        }
    }
    // The server undoes the killed host's work when it notices that the host is gone.
    db::Transaction waiting(otherWorkstation(), db::mask::readCommittedNoWait);
    ASSERT_TRUE(eventually([&] {
        return errorOf([&] {
                   waiting.execute("update SEMAFORI_SITUAZIONI set NOMESITUAZIONE = NOMESITUAZIONE");
               }) == u"(no error)";
    }));
    waiting.rollback();
    sql("drop trigger STALL");

    EXPECT_EQ(growth(before),
              moment.isCommitted ? QString(whole).replace("|100|250", "|0|0") : "0|0|0|0|0|0|0|0");
    EXPECT_EQ(files::read(path), content);

    const QString next = importOnce();
    EXPECT_THAT(next.toStdString(), testing::HasSubstr("Import completato"));
    EXPECT_THAT(next.toStdString(), testing::Not(testing::HasSubstr("Box:")));
    EXPECT_EQ(growth(before), whole);
    EXPECT_THAT(TDirectory::GetFiles("ordini/lavoro"), IsEmpty());
    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), testing::Contains("ordine-77.txt"));
    EXPECT_THAT(unbalancedStock(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Fault,
                         testing::Combine(testing::Values(Victim::Host, Victim::Server),
                                          testing::Values(Moment{"ORDC", "new.NDOCUMENTO = '300'", false},
                                                          Moment{"RIGHEDDTCAR", "new.NRIGA = 50", false},
                                                          Moment{"MOVMAG", "1 = 1", true})));

/// A disk of its own under the database, as small as the database and a little more.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 spare) : folder_(folder)
    {
        const QString aside = folder_ + ".fuori";
        QDir().rename(folder_, aside);
        QDir().mkpath(folder_);
        qint64 size = spare;
        for (const QFileInfo& file : QDir(aside).entryInfoList(QDir::Files))
            size += file.size();
        const QByteArray options = "size=" + QByteArray::number(size);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_), "tmpfs", 0, options) == 0;
        for (const QFileInfo& file : QDir(aside).entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), folder_ + '/' + file.fileName());
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_), MNT_DETACH);
    }

    bool isMounted() const { return mounted_; }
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

    otherWorkstation().close();
    server->stop();
    std::optional<SmallDisk> disk;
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

    disk->grow(512 << 20);
    const QString next = importOnce();
    EXPECT_THAT(next.toStdString(), testing::HasSubstr("Import completato"));
    EXPECT_EQ(growth(before), text::format("%d|%d|1|10|10|10|10|25", workOrders, 3 * workOrders));

    otherWorkstation().close();
    server->stop();
    disk.reset();
}

class HeldImport : public Imports {
protected:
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
        QThread::msleep(500);
    }

    bool isImportHeld()
    {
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

    const QByteArray content;
    const QString path, before, whole;
};

TEST_F(HeldImport, AMachineThatDiesInTheMiddleIsRolledBackAndAnotherImportsTheFileOnce)
{
    Machine machine;
    if (!serveAcross(machine))
        GTEST_SKIP() << "No machine on a cable of its own here: " << machine.failure().toStdString();
    Host dying = start("Import.Acquires", {.network = machine.name()});
    startHolding(dying);

    machine.pullCable();
    QElapsedTimer sinceCable;
    sinceCable.start();
    dying.kill(); // nothing of its end reaches the server

    const QString said = importOnce();
    std::cout << "Another workstation imported the file " << sinceCable.elapsed() / 1000.0
              << " s after the cable was pulled" << std::endl;
    expectImportedOnceBy(said);
}

TEST_F(HeldImport, APausedImportThatLosesItsClaimSaysSoAndTheOtherImportsTheFileOnce)
{
    sql("drop table WORKSTATION_LEASES"); // as in a company made before leases
    Host paused = start("Import.Acquires");
    startHolding(paused);
    paused.pause();
    QElapsedTimer sincePause;
    sincePause.start();

    const QString said = importOnce();
    std::cout << "Another workstation imported the file " << sincePause.elapsed() / 1000.0
              << " s after the first was paused" << std::endl;
    expectImportedOnceBy(said);

    paused.wake();
    ASSERT_TRUE(paused.pauses());
    EXPECT_THAT(paused.output().toStdString(), testing::HasSubstr("Box: "));
    EXPECT_THAT(paused.output().toStdString(),
                testing::HasSubstr("non è stato importato: nulla è stato scritto"));
    std::cout << paused.output().toStdString();
    EXPECT_THAT(paused.output().toStdString(), testing::Not(testing::HasSubstr("Import completato")));
    paused.kill();
    EXPECT_EQ(growth(before), whole);
}

} // namespace
} // namespace torvi::test

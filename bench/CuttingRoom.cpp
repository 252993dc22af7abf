/*
 * Builds companies with generated orders and drawing files, then measures how the acquisition, the
 * order look-up, the wait for a verdict and the mapping with consolidation hold up. Each company
 * owns a temporary installation, a session and a data module, and the figures drive the engines
 * through that module. Every timed run also checks what the engine reports, so one that skipped
 * its work fails instead of looking fast. Most figures divide a large size by a small one, while
 * the wait is judged in absolute terms.
 */
#include "Data.h"
#include "Goal.h"
#include "automation/acquisition/AcqFileArtOrdElab.h"
#include "automation/consolidation/ConsolidaNomiFileElab.h"
#include "automation/exchange/LayElabAgent.h"
#include "automation/mapping/MappaFileDxfElab.h"
#include "platform/files/Files.h"
#include "session/OpenSession.h"
#include "support/Installation.h"

#include <QDir>

#include <chrono>
#include <ctime>
#include <thread>

namespace torvi::bench {
namespace {

// Throws rather than asserts, so that a wrong result reaches the goal's handler and is reported as
// a failed figure.
void require(bool holds, const char* what)
{
    if (!holds)
        throw Error(QString("Wrong result: ") + what);
}

void touch(const QString& path)
{
    // The temporary closes the file at the end of the statement, which leaves it empty: only its
    // name and presence count here.
    require(QFile(path).open(QFile::WriteOnly), "a file");
}

/// A company whose order N has the barcode %N and one of the articles AB1.1, AB2.1 and so on.
struct Company {
    // With 2 articles, order 1 gets AB2.1 and order 2 gets AB1.1. With 0 orders the loop on the
    // server never runs, so the article count is not used as a divisor.
    Company(int orders, int articles)
    {
        repeat(database(), orders,
               text::format(
                   "insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, SERDOC, NOTE) "
                   "values (:I, 'ORDC', current_date, :I, '%' || :I, 'S' || :I, 'Urgente'); "
                   "insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO) "
                   "values (:I, 1, 'AB' || (mod(:I, %d) + 1) || '.1')",
                   articles));
    }

    db::Connection& database() const { return module.GetDatabase(); }

    /// Makes the folder, with an entry for each number from 1 in place of the pattern's %d.
    QString fill(const QString& folder, const QString& pattern, int count) const
    {
        const QString path = installation.folder(folder);
        for (int number = 1; number <= count; ++number) {
            const QString entry = path + text::format(pattern, number);
            // A pattern that ends in a slash makes folders, any other makes empty files. mkdir
            // also fails on a folder that exists already, so one folder cannot be filled twice
            // with the same folder pattern.
            entry.endsWith(u'/') ? require(QDir().mkdir(entry), "a folder") : touch(entry);
        }
        return path;
    }

    // The order of these members matters: the session is opened once the installation stands, the
    // module refers to the session, and they are destroyed in reverse.
    test::Installation installation;
    std::unique_ptr<TTabXForm> session = openSession(1);
    TDataModuleTorviRobo module{*session};
};

double acquire(int articles)
{
    Company company(articles, articles);
    company.module.SetAcqFileOrd_DirOrigine(company.fill("origin", "ART-AB%d.1.dxf", articles));
    company.module.SetAcqFileOrd_PrefissiArt("ART-,MOD-");
    double best = std::numeric_limits<double>::max();
    // Each run has a destination folder of its own, because it must add every article again and
    // not find those of the run before.
    for (const char* destination : {"first", "second", "third"}) {
        company.module.SetAcqFileOrd_DirDestinazione(company.installation.folder(destination));
        TAcqFileArtOrdElab engine(company.module, [](const QString&) {});
        best = std::min(best, seconds([&] { require(engine.Esegui().added == articles, "added"); }));
    }
    return best;
}

// The larger company is ten times the smaller, so time that grows in step with the size gives
// about 10, and 12 leaves a fifth to spare.
const Goal acquisition("Acquisition", "20,000 articles and drawings / 2,000", 12, [] {
    return medianRatio(
        3, [] { return acquire(20'000); }, [] { return acquire(2'000); });
});

double lookUp(int orders)
{
    constexpr int lookUps = 500;
    const Company company(orders, orders);
    return bestOf(7, [&] {
        // The look-ups are spread evenly over the orders: every 400th of 200,000, every 4th of
        // 2,000, up to the last one. The division is of integers, so with fewer than 500 orders
        // the step would be 0 and the barcode %0 would not be found.
        for (int step = 1; step <= lookUps; ++step)
            require(
                TBolla::Carica(company.database(), "%" + QString::number(step * (orders / lookUps))).found(),
                "found");
    });
}

const Goal workOrder("WorkOrderLookUp", "among 200,000 orders / among 2,000", 1.5,
                     [] { return lookUp(200'000) / lookUp(2'000); });

// What one wait yields: how long after the verdict it returned, and the processor time it used for
// each second that it lasted.
struct Wait {
    double delayMs;
    double shareOfCore;
};

/// The verdict comes after two seconds, among a thousand old ones.
Wait awaitVerdict()
{
    using Clock = std::chrono::steady_clock;
    Company company(0, 1);
    const QString processed = company.fill("processed", "%d.xml", 1'000);
    company.module.SetAtom_DirProcessedOrders(processed);
    company.module.SetAtom_DirFailedOrders(company.fill("failed", "%d.xml", 20));
    company.module.SetAtom_TempoElabBolla(30);
    TLayElabAgent agent(company.module, [](const QString&) {});
    agent.ContaIniziali();

    Clock::time_point answered;
    std::jthread cutter([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // Taken before the file is made, so the delay includes making it and cannot come out
        // negative.
        answered = Clock::now();
        touch(processed + "new.xml");
    });
    // This clock counts the processor time of all the threads of the process, so work that the
    // agent might hand to another thread is included. With 0.1 s of it in a wait of 2 s the share
    // is 0.05.
    const std::clock_t start = std::clock();
    const double elapsed = seconds([&] { agent.AttendiLavorazione(1, nullptr); });
    const Clock::time_point noticed = Clock::now();
    const double busy = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // The cutter's thread writes the moment of the answer, so it is read only after the join.
    cutter.join();
    return {std::chrono::duration<double, std::milli>(noticed - answered).count(), busy / elapsed};
}

const Goal verdict("VerdictDelay", "milliseconds until the wait notices a verdict", 50,
                   [] { return awaitVerdict().delayMs; });
const Goal waiting("WaitLoad", "share of a core used by the wait", 0.1,
                   [] { return awaitVerdict().shareOfCore; });

/// A company whose drawings are mapped and whose orders get their folders, again and again.
struct Mapping {
    Mapping(int orders, int articles) : orders(orders), articles(articles), company(orders, articles) {}

    /// Timed by the thread's processor time.
    double run()
    {
        // Undoes what the run before did, so that each run maps and assigns everything afresh and
        // its counts can be compared with the totals.
        db::Transaction reset(company.database());
        reset.execute("delete from QJ_MAPPA_DXF");
        reset.execute("update ORDC set INFO3 = null");
        reset.commit();
        // The versions that the run before left are cleared here, outside the timing.
        reset.scalar("select count(*) from QJ_MAPPA_DXF");
        reset.scalar("select count(*) from ORDC");
        reset.commit();
        // The commit of the consolidation is inside the timing, and both counts are checked before
        // the time is accepted.
        return processorSeconds([&] {
            TMappaFileDxf mapping(company.database(), drawings);
            mapping.Prepara();
            mapping.Esegui();
            require(mapping.NumeroMappati == articles, "mapped");

            db::Transaction transaction(company.database());
            TConsolidaNomiFileElab consolidation(transaction);
            consolidation.DirectoryFileLavoro = consolidation.DirectoryFileLavoroBase = work;
            consolidation.Linea = "ORDC";
            consolidation.Prepara();
            consolidation.Esegui();
            transaction.commit();
            require(consolidation.NumeroAssegnati == orders, "consolidated");
        });
    }

    // Declared in the order of use: the company needs the two counts, and the folders below are
    // filled through the company.
    const int orders, articles;
    const Company company;
    const QString drawings = company.fill("drawings", "ART-AB%d.dxf", articles);
    const QString work = company.fill("work", "ART-AB%d/", articles);
};

/// The smaller company is mapped again and again while the larger is, each in a thread of its own.
const Goal mapping("MappingAndConsolidation", "50,000 orders and 20,000 files / 5,000 and 2,000", 12, [] {
    // Both companies are set up once, outside the timing, and serve all three runs.
    Mapping larger(50'000, 20'000), smaller(5'000, 2'000);
    return medianOf(3,
                    [&] { return alongside([&] { return larger.run(); }, [&] { return smaller.run(); }); });
});

} // namespace
} // namespace torvi::bench

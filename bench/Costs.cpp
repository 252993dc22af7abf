#include "Data.h"
#include "Goal.h"
#include "automation/costs/CostCentres.h"
#include "session/OpenSession.h"
#include "support/Installation.h"

namespace torvi::bench {
namespace {

constexpr int folders = 20;
constexpr int ordersPerFolder = 10;
constexpr int ordersPerDay = folders * ordersPerFolder;
constexpr double hourlyCost = 28.8;

/// A cutting room's days: each day every article folder has its orders of two rows, each scanned twice, and
/// its cost-centre row. The index statistics are those of a company that has run for a while.
struct CostCompany {
    explicit CostCompany(int days)
    {
        db::Connection& database = session->IBDatabase1;
        const QString dayOfOrder = text::format("date '2025-01-01' + (:I - 1) / %d", ordersPerDay);
        const auto scan = [&](int startMinute, int minutes, const char* seconds) {
            const QString start = text::format("dateadd(%d + mod(:I, %d) minute to cast(%s as timestamp))",
                                               startMinute, ordersPerDay, dayOfOrder);
            return text::format(
                "insert into PONDRIXTIME values ('%' || :I, %s, dateadd(%d minute to %s), %s)", start,
                minutes, start, seconds);
        };
        repeat(database, days * ordersPerDay,
               text::format("insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, INFO3) "
                            "values (:I, 'ORDC', %s, :I, '%' || :I, 'ART-AB' || mod(:I, %d));"
                            "insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, QUANTITAINCIFRE) "
                            "values (:I, 1, 'AB', 10 + mod(:I, 3));"
                            "insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, QUANTITAINCIFRE) "
                            "values (:I, 2, 'AB', 14); %s; %s",
                            dayOfOrder, folders, scan(480, 10, "600"), scan(900, 15, "900 + mod(:I, 7)")));
        repeat(database, 1, "delete from OEE_CENTRI_COSTO");
        repeat(
            database, days * folders,
            text::format("insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, "
                         "TOTALE_TEMPI_CENTRO_DI_COSTO) values (:I, dateadd(6 hour to cast(date '2025-01-01' "
                         "+ (:I - 1) / %d as timestamp)), 'ART-AB' || mod(:I, %d), 3600 + :I)",
                         folders, folders));
        db::Transaction transaction(database);
        for (const QString& index : transaction.texts("select trim(RDB$INDEX_NAME) from RDB$INDICES "
                                                      "where RDB$SYSTEM_FLAG = 0"))
            transaction.execute("set statistics index " + index);
        transaction.commit();
        lastDay = QDate(2025, 1, 1).addDays(days - 1);
        // The session's first look at the company began a view that would keep every version that the runs
        // leave, for as long as it lasted.
        session->IBTransaction1.commit();
    }

    /// Marks the centres from that day on as not consolidated yet.
    void forget(QDate from)
    {
        db::Transaction transaction(session->IBDatabase1);
        transaction.execute(
            "update OEE_CENTRI_COSTO set COMMESSE_ARTICOLO = null where DATA_ORA_INIZIO >= :from",
            {{"from", from}});
        // Only what is not consolidated yet: rewriting the whole history each time would leave a version of
        // every row for the engine to clear while the next recalculation is timed.
        transaction.execute("update OEE_CENTRI_COSTO set COMMESSE_ARTICOLO = '' "
                            "where DATA_ORA_INIZIO < :from and COMMESSE_ARTICOLO is null",
                            {{"from", from}});
        transaction.commit();
        // A real recalculation meets centres that were never consolidated; the versions that the runs before
        // left are cleared here, outside the timing.
        db::Transaction(session->IBDatabase1).scalar("select count(*) from OEE_CENTRI_COSTO");
    }

    /// Timed by the wall clock, or by another clock.
    double consolidate(int centres, double (*timed)(const std::function<void()>&) = seconds)
    {
        db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
        const double time = timed([&] { consolidateCostCentres(transaction, hourlyCost); });
        transaction.commit();
        const int consolidated =
            db::Transaction(session->IBDatabase1)
                .scalar("select count(*) from OEE_CENTRI_COSTO where COMMESSE_ARTICOLO > ''")
                .integer();
        if (consolidated != centres)
            throw Error(text::format("%d cost centres consolidated of %d", consolidated, centres));
        return time;
    }

    const test::Installation installation;
    const std::unique_ptr<TTabXForm> session = openSession(1);
    QDate lastDay;
};

/// Both sizes are recalculated at the same moment, each company in a thread of its own: the smaller again and
/// again for as long as the larger takes.
double recalculateAll(int days, int baselineDays)
{
    CostCompany company(days), baseline(baselineDays);
    const auto recalculate = [](CostCompany& costs, int centres) {
        costs.forget(QDate(2025, 1, 1));
        return costs.consolidate(centres, processorSeconds);
    };
    return medianOf(3, [&] {
        return alongside([&] { return recalculate(company, days * folders); },
                         [&] { return recalculate(baseline, baselineDays * folders); });
    });
}

const Goal all("CostRecalculation", "6,000 cost centres / 600, ten orders of each of 20 folders a day", 12,
               [] { return recalculateAll(300, 30); });

double recalculateLastDay(int days)
{
    CostCompany company(days);
    return medianOf(9, [&] {
        company.forget(company.lastDay);
        return company.consolidate(folders);
    });
}

const Goal day("CostDay", "one day's 20 cost centres after 300 days / after 30", 1.5,
               [] { return recalculateLastDay(300) / recalculateLastDay(30); });

} // namespace
} // namespace torvi::bench

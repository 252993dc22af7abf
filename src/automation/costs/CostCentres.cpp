#include "automation/costs/CostCentres.h"

#include "automation/ProgressSteps.h"
#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "session/locks/Lease.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QThread>

#include <map>

namespace torvi {
namespace {

constexpr int longestOrderList = 128;
// A commit waits for the disk, and a batch is still seen by other workstations within moments.
constexpr int centresPerCommit = 100;
// A centre that another workstation holds is waited for as a claim is: one that recalculates at the same
// moment commits its batch within moments, and one whose machine died holding its batch is ended once its
// lease has stood still.
constexpr int patienceMs = 90'000;
constexpr int pauseMs = 200;

// An order's rows count once for each of its scans. The day's scans come first, each order's together, and
// each order is then found by its barcode alone. Left to itself the optimizer either starts from the
// folders' orders or narrows each scan's order by the folder's index, depending on the statistics; both read
// the folder's orders of every day, and a year's recalculation would grow with the square of its days.
constexpr char scansOfDay[] = R"(
    select O.INFO3 as CARTELLA,
           sum(S.SECONDI) as TEMPO,
           list(distinct O.TIPORICHIESTA) as COMMESSE_ARTICOLO,
           sum(S.SCANSIONI * (select sum(QUANTITAINCIFRE) from RIGHEORDC where CODICEDOCUMENTO = O.ID)) as QTA
    from (select DATO3, sum(SECONDI) as SECONDI, count(*) as SCANSIONI
          from PONDRIXTIME
          where DATAORA_INIZIO >= :day and DATAORA_INIZIO < :nextDay
            and DATAORA_FINE >= :day and DATAORA_FINE < :nextDay
          group by DATO3) S
    join ORDC O on O.TIPORICHIESTA = S.DATO3
    group by O.INFO3
    plan sort (join (sort (S PONDRIXTIME index (PONDRIXTIME_INIZIO)), O index (ORDC_BARCODE))))";

// A company made before the index on the scans' start asks for each centre's folder alone, in the plan of
// the optimizer's choosing, rather than read all of its scans for each day.
constexpr char scansOfFolder[] = R"(
    select sum(S.SECONDI) as TEMPO,
           list(distinct O.TIPORICHIESTA) as COMMESSE_ARTICOLO,
           sum((select sum(QUANTITAINCIFRE) from RIGHEORDC where CODICEDOCUMENTO = O.ID)) as QTA
    from PONDRIXTIME S
    join ORDC O on O.TIPORICHIESTA = S.DATO3
    where O.INFO3 = :folder
      and S.DATAORA_INIZIO >= :day and S.DATAORA_INIZIO < :nextDay
      and S.DATAORA_FINE >= :day and S.DATAORA_FINE < :nextDay)";

/// What the scans of one day add up to for one article folder.
struct Figures {
    double pairs = 0;
    qint64 seconds = 0;
    QString orders;
};

Figures figuresOf(const db::Record& scans)
{
    return {scans.number("QTA"), scans.bigInteger("TEMPO"),
            scans.text("COMMESSE_ARTICOLO").left(longestOrderList)};
}

bool canGoDayFirst(db::Transaction& transaction)
{
    const auto has = [&](const QString& table, const QString& name) {
        return std::ranges::any_of(db::catalogue::indexes(transaction, table),
                                   [&](const db::catalogue::Index& index) { return index.name == name; });
    };
    return has("PONDRIXTIME", "PONDRIXTIME_INIZIO") && has("ORDC", "ORDC_BARCODE");
}

/// Each day's scans are read once for all its folders, since the day's centres would otherwise each read
/// the scans of every folder of their day.
class DayScans {
public:
    explicit DayScans(db::Transaction& transaction)
        : byDay_(canGoDayFirst(transaction)), scans_(transaction, byDay_ ? scansOfDay : scansOfFolder)
    {
    }

    Figures of(QDate day, const db::Value& folder)
    {
        const db::Params period = {{"day", day}, {"nextDay", day.addDays(1)}};
        if (!byDay_) {
            db::Params params = period;
            params.push_back({"folder", folder});
            return figuresOf(*scans_.first(params));
        }
        if (folder.isNull())
            return {};
        auto known = days_.find(day);
        if (known == days_.end()) {
            known = days_.emplace(day, QHash<QString, Figures>()).first;
            // The orders without a folder are no folder's, not an empty one's.
            for (scans_.open(period); scans_.next();)
                if (!scans_.isNull("CARTELLA"))
                    known->second.insert(text::comparedForm(scans_.text("CARTELLA")), figuresOf(scans_));
        }
        // The folders as the database groups them, in this company's binary collation.
        return known->second.value(text::comparedForm(folder.text()));
    }

private:
    const bool byDay_;
    db::Statement scans_;
    std::map<QDate, QHash<QString, Figures>> days_;
};

constexpr char storeTotals[] = R"(
    update OEE_CENTRI_COSTO
    set TOTALE_PAIA_CENTRO_DI_COSTO = :pairs, TEMPO_COMMESSE_DA_PONDRIX = :seconds, COMMESSE_ARTICOLO = :orders
    where ID = :id)";

// An update reads the old value of a column that it also sets, so the quotients are repeated.
constexpr char storeFiguresPerPair[] = R"(
    update OEE_CENTRI_COSTO
    set TEMPO_A_PAIO_CENTRO_DI_COSTO = TOTALE_TEMPI_CENTRO_DI_COSTO / nullif(TOTALE_PAIA_CENTRO_DI_COSTO, 0),
        TEMPO_A_PAIO_PONDRIX = TEMPO_COMMESSE_DA_PONDRIX / nullif(TOTALE_PAIA_CENTRO_DI_COSTO, 0),
        COSTO_A_PAIO_OEE = TOTALE_TEMPI_CENTRO_DI_COSTO / nullif(TOTALE_PAIA_CENTRO_DI_COSTO, 0)
                           * cast(:hourlyCost as double precision) / 3600.0,
        COSTO_A_PAIO_PONDRIX = TEMPO_COMMESSE_DA_PONDRIX / nullif(TOTALE_PAIA_CENTRO_DI_COSTO, 0)
                               * cast(:hourlyCost as double precision) / 3600.0
    where ID = :id)";

/// The statements of a run, prepared once for all its centres.
class Consolidation {
public:
    Consolidation(db::Transaction& transaction, double hourlyCost)
        : transaction_(transaction), hourlyCost_(hourlyCost)
    {
    }

    /// Stores both updates of the centre, or neither.
    void consolidate(const db::Record& centre)
    {
        const int id = centre.integer("ID");
        const QDate day = centre.date("DATAINIZIO");
        if (!day.isValid())
            throw Error(text::format("Il centro di costo %d non ha una data di inizio", id));

        const Figures figures = scans_.of(day, centre.value("ARTICOLO"));
        beginCentre_.execute();
        try {
            storeTotals_.execute({{"pairs", figures.pairs},
                                  {"seconds", figures.seconds},
                                  {"orders", figures.orders},
                                  {"id", id}});
            storeFiguresPerPair_.execute({{"hourlyCost", hourlyCost_}, {"id", id}});
        } catch (...) {
            undoCentre();
            throw;
        }
    }

private:
    void undoCentre() noexcept
    {
        try {
            undoCentre_.execute();
        } catch (...) {
            transaction_.rollbackRetaining(); // the batch is lost, and its centres are done again next time
        }
    }

    db::Transaction& transaction_;
    double hourlyCost_;
    DayScans scans_{transaction_};
    db::Statement storeTotals_{transaction_, storeTotals};
    db::Statement storeFiguresPerPair_{transaction_, storeFiguresPerPair};
    db::Statement beginCentre_{transaction_, "savepoint COST_CENTRE"};
    db::Statement undoCentre_{transaction_, "rollback to savepoint COST_CENTRE"};
};

} // namespace

void consolidateCostCentres(db::Transaction& transaction, double hourlyCost, QProgressBar* progress)
{
    const auto centres = transaction.all("select ID, cast(DATA_ORA_INIZIO as date) as DATAINIZIO, ARTICOLO "
                                         "from OEE_CENTRI_COSTO where COMMESSE_ARTICOLO is null");
    ProgressSteps steps(progress, static_cast<int>(centres.size()));
    ClaimLease lease(transaction.connection());
    Consolidation consolidation(transaction, hourlyCost);
    try {
        int uncommitted = 0;
        for (const db::Row& centre : centres) {
            for (const QDeadlineTimer deadline(patienceMs);;) {
                try {
                    consolidation.consolidate(centre);
                    break;
                } catch (const db::DatabaseError& error) {
                    if (!error.isLockConflict() || deadline.hasExpired())
                        throw;
                    lease.onConflict(error);
                }
                // The batch is kept, and the centre is tried again in a view that sees what its holder has
                // committed meanwhile.
                transaction.commitRetaining();
                uncommitted = 0;
                ui::keepPainting();
                QThread::msleep(pauseMs);
            }
            if (++uncommitted == centresPerCommit) {
                transaction.commitRetaining();
                uncommitted = 0;
            }
            steps.step();
        }
        transaction.commitRetaining();
    } catch (...) {
        try {
            transaction.commitRetaining(); // the centres before the failure
        } catch (...) {
            transaction.rollbackRetaining();
        }
        throw;
    }
}

} // namespace torvi

#include "automation/costs/CostCentres.h"

#include "automation/ProgressSteps.h"
#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"

namespace torvi {
namespace {

constexpr int longestOrderList = 128;
// A commit waits for the disk, and a batch is still seen by other workstations within moments.
constexpr int centresPerCommit = 100;

// An order's rows count once for each of its scans. The day's scans come first, and each finds its order by
// its barcode alone. Left to itself the optimizer either starts from the folder's orders or narrows each
// scan's order by the folder's index, depending on the statistics; both read the folder's orders of every day
// for each centre, and a year's recalculation would grow with the square of its days.
constexpr char scansOfDay[] = R"(
    select sum(S.SECONDI) as TEMPO,
           list(distinct O.TIPORICHIESTA) as COMMESSE_ARTICOLO,
           sum((select sum(QUANTITAINCIFRE) from RIGHEORDC where CODICEDOCUMENTO = O.ID)) as QTA
    from PONDRIXTIME S
    join ORDC O on O.TIPORICHIESTA = S.DATO3
    where O.INFO3 = :folder
      and S.DATAORA_INIZIO >= :day and S.DATAORA_INIZIO < :nextDay
      and S.DATAORA_FINE >= :day and S.DATAORA_FINE < :nextDay)";
constexpr char dayFirst[] = "\n    plan join (S index (PONDRIXTIME_INIZIO), O index (ORDC_BARCODE))";

/// A company made before the index on the scans' start has the slower plan of the optimizer's choosing,
/// rather than a statement that the server refuses.
QString scansOfDayFor(db::Transaction& transaction)
{
    const auto has = [&](const QString& table, const QString& name) {
        return std::ranges::any_of(db::catalogue::indexes(transaction, table),
                                   [&](const db::catalogue::Index& index) { return index.name == name; });
    };
    const bool canGoDayFirst = has("PONDRIXTIME", "PONDRIXTIME_INIZIO") && has("ORDC", "ORDC_BARCODE");
    return QString(scansOfDay) + (canGoDayFirst ? dayFirst : "");
}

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

        beginCentre_.execute();
        try {
            const auto scans = scansOfDay_.first(
                {{"folder", centre.value("ARTICOLO")}, {"day", day}, {"nextDay", day.addDays(1)}});
            storeTotals_.execute({{"pairs", scans->number("QTA")},
                                  {"seconds", scans->bigInteger("TEMPO")},
                                  {"orders", scans->text("COMMESSE_ARTICOLO").left(longestOrderList)},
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
    db::Statement scansOfDay_{transaction_, scansOfDayFor(transaction_)};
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
    Consolidation consolidation(transaction, hourlyCost);
    try {
        int uncommitted = 0;
        for (const db::Row& centre : centres) {
            consolidation.consolidate(centre);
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

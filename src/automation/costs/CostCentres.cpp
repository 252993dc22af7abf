#include "automation/costs/CostCentres.h"

#include "automation/ProgressSteps.h"
#include "platform/text/Format.h"

namespace torvi {
namespace {

constexpr int longestOrderList = 128;

// An order's rows count once for each of its scans.
constexpr char scansOfDay[] = R"(
    select sum(S.SECONDI) as TEMPO,
           list(distinct O.TIPORICHIESTA) as COMMESSE_ARTICOLO,
           sum((select sum(QUANTITAINCIFRE) from RIGHEORDC where CODICEDOCUMENTO = O.ID)) as QTA
    from PONDRIXTIME S
    join ORDC O on O.TIPORICHIESTA = S.DATO3
    where O.INFO3 = :folder
      and S.DATAORA_INIZIO >= :day and S.DATAORA_INIZIO < :nextDay
      and S.DATAORA_FINE >= :day and S.DATAORA_FINE < :nextDay)";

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

void consolidate(db::Transaction& transaction, const db::Record& centre, double hourlyCost)
{
    const int id = centre.integer("ID");
    const QDate day = centre.date("DATAINIZIO");
    if (!day.isValid())
        throw Error(text::format("Il centro di costo %d non ha una data di inizio", id));

    const auto scans = transaction.first(
        scansOfDay, {{"folder", centre.value("ARTICOLO")}, {"day", day}, {"nextDay", day.addDays(1)}});
    transaction.execute(storeTotals, {{"pairs", scans->number("QTA")},
                                      {"seconds", scans->bigInteger("TEMPO")},
                                      {"orders", scans->text("COMMESSE_ARTICOLO").left(longestOrderList)},
                                      {"id", id}});
    transaction.execute(storeFiguresPerPair, {{"hourlyCost", hourlyCost}, {"id", id}});
    transaction.commitRetaining();
}

} // namespace

void consolidateCostCentres(db::Transaction& transaction, double hourlyCost, QProgressBar* progress)
{
    const auto centres = transaction.all("select ID, cast(DATA_ORA_INIZIO as date) as DATAINIZIO, ARTICOLO "
                                         "from OEE_CENTRI_COSTO where COMMESSE_ARTICOLO is null");
    ProgressSteps steps(progress, static_cast<int>(centres.size()));
    try {
        for (const db::Row& centre : centres) {
            consolidate(transaction, centre, hourlyCost);
            steps.step();
        }
    } catch (...) {
        transaction.rollbackRetaining();
        throw;
    }
}

} // namespace torvi

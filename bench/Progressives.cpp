#include "Data.h"
#include "Goal.h"
#include "session/OpenSession.h"
#include "support/Installation.h"
#include "warehouse/stock/RicalcolatoreProgressivi.h"

namespace torvi::bench {
namespace {

constexpr int movementsOfEach = 100;

/// A year of purchases and sales, in which the articles take turns as they do in a real warehouse.
void fillWarehouse(db::Connection& database, int articles)
{
    repeat(
        database, articles * movementsOfEach,
        text::format(
            "insert into MOVMAG (ID, MAGAZZINO, DATA, RIFDATADOC, CAUSALE, CODICEARTICOLO, QUANTITA, PREZZO) "
            "values (gen_id(IDMOVMAGCOUNTER, 1), 1, current_date - 300 + :I / %d, current_date - 300 + :I / %d, "
            "iif(mod(:I / %d, 3) = 2, 'SCA', 'CAR'), 'ART' || mod(:I, %d), 1 + mod(:I, 7), 10 + mod(:I, 13))",
            articles, articles, articles, articles));
}

/// A company whose warehouse holds that many articles, each with its year of movements.
struct Warehouse {
    explicit Warehouse(int articles) : articles(articles) { fillWarehouse(session->IBDatabase1, articles); }

    /// Timed by the thread's processor time.
    double recalculate()
    {
        return processorSeconds([&] {
            db::Transaction transaction(session->IBDatabase1);
            TRicalcolatoreProgressivi batch(transaction, *session);
            batch.SettaMagazzinoData(1, QDate::currentDate());
            for (int number = 0; number < articles; ++number)
                batch.AggiungiArticolo(text::format("ART%d", number), {});
            batch.Ricalcola(true);
        });
    }

    const test::Installation installation{test::Company::Sample};
    const std::unique_ptr<TTabXForm> session = openSession(1);
    const int articles;
};

/// The smaller warehouse is recalculated again and again while the larger is, each in a thread of its own.
const Goal
    progressives("Progressives", "10,000 articles with 1,000,000 movements / 1,000 with 100,000", 12, [] {
        Warehouse larger(10'000), smaller(1'000);
        return medianOf(3, [&] {
            return alongside([&] { return larger.recalculate(); }, [&] { return smaller.recalculate(); });
        });
    });

} // namespace
} // namespace torvi::bench

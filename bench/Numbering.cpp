/*
 * Measures whether finding the next document number stays quick as the notes of a line and year
 * pile up. Each size has a company of its own, and each answer is checked against the number known
 * from the count.
 */
#include "Data.h"
#include "Goal.h"
#include "documents/DMDocF.h"
#include "session/OpenSession.h"
#include "support/Installation.h"

namespace torvi::bench {
namespace {

/// Its own company, with that many delivery notes in one line and year, whose four digits 9999 fills.
class Notes {
public:
    // Numbers below 10,000 are padded to four digits and later ones are longer, so as text 9999
    // sorts after 10000; a next number found by text order would fail the check. The dates stay
    // within 2024, the year asked for.
    explicit Notes(int count) : next_(text::zeroFilled(count + 1, 4))
    {
        repeat(session_->IBDatabase1, count,
               "insert into DDT (ID, LINEA, DATADOCUMENTO, NDOCUMENTO) values (:I, 'DDT', "
               "date '2024-01-01' + mod(:I, 360), iif(:I < 10000, lpad(:I, 4, '0'), :I))");
    }

    void number()
    {
        // No note is added between the calls, so each must return the same number.
        for (int run = 0; run < 200; ++run) {
            if (module_.NumeroDocumentoDDT("DDT", QDate(2024, 12, 31)) != next_)
                throw Error("The next number is not " + next_);
        }
    }

private:
    test::Installation installation_;
    std::unique_ptr<TTabXForm> session_ = openSession(1);
    TDataModuleDocF module_{*session_};
    QString next_;
};

const Goal numbering("Numbering", "a document's number among 200,000 of its line and year / among 2,000", 2,
                     [] {
                         Notes many(200'000), few(2'000);
                         return ratio(
                             7, [&] { many.number(); }, [&] { few.number(); });
                     });

} // namespace
} // namespace torvi::bench

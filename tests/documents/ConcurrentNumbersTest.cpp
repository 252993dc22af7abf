#include "DocumentsTest.h"
#include "documents/headers/Headers.h"
#include "documents/parcels/Parcels.h"
#include "support/ServedCompany.h"

#include <thread>

namespace torvi::test {
namespace {

using enum documents::DocumentKind;

constexpr int workstations = 4, documentsEach = 25;

/// Workstations, each with a session of its own on one server, that number documents of one line as fast as
/// they can.
class Workstations : public DocumentsTest {
protected:
    Workstations()
    {
        otherWorkstation().close();
        server.emplace("ditta", installation.company().database);
        otherWorkstation().open(serveCompany(installation, *server));
        sessions = openSessions(workstations, user);
    }

    /// Each workstation does the work, so many times, at the same moment as the others.
    void atOnce(const std::function<void(TTabXForm&)>& work)
    {
        std::vector<std::jthread> threads;
        std::atomic<int> waiting = workstations;
        for (const auto& session : sessions) {
            threads.emplace_back([&, session = session.get()] {
                for (--waiting; waiting > 0;)
                    std::this_thread::yield();
                for (int time = 0; time < documentsEach; ++time)
                    work(*session);
            });
        }
    }

    std::optional<FirebirdServer> server;
    std::vector<std::unique_ptr<TTabXForm>> sessions;
};

TEST_F(Workstations, NeverGiveTwoDocumentsOfALineTheSameNumber)
{
    const QDate day(2026, 3, 5);
    for (const documents::DocumentKind kind : {DeliveryNote, IncomingNote, Invoice}) {
        atOnce([&](TTabXForm& session) {
            EXPECT_TRUE(documents::addHeader(session, kind, {.line = "L1", .date = day}));
        });
        EXPECT_THAT(rows(text::format("select count(*), count(distinct NDOCUMENTO), max(NDOCUMENTO) from %s "
                                      "where LINEA = 'L1' and extract(year from DATADOCUMENTO) = 2026",
                                      tablesOf(kind).header)),
                    ElementsAre("100|100|0100"))
            << tablesOf(kind).header;
    }
}

TEST_F(Workstations, NeverGiveTwoParcelsOfADocumentTheSameProgressive)
{
    atOnce([&](TTabXForm& session) {
        EXPECT_TRUE(
            documents::addParcel(session, {.document = {42, "L1"}, .documentDate = QDate(2026, 3, 5)}));
    });
    EXPECT_THAT(rows("select count(*), count(distinct PROGINCOLLIDOC), max(PROGINCOLLIDOC) from PKLISTCOLLI"),
                ElementsAre("100|100|100"));
}

} // namespace
} // namespace torvi::test

#include "Goal.h"
#include "platform/text/Format.h"
#include "support/FirebirdServer.h"
#include "support/Host.h"
#include "support/Installation.h"
#include "support/LeatherHides.h"
#include "support/ServedCompany.h"

#include <QRegularExpression>

#include <list>

namespace torvi::bench {
namespace {

constexpr int stations = 30, hidesEach = 10;

/// The sample company on a server, with the work orders %W1, %W2 and so on, each of ten hides.
struct LeatherRoom {
    explicit LeatherRoom(int workOrders)
    {
        company.open(test::serveCompany(installation, server));
        test::addHides(company, workOrders, hidesEach);
    }

    test::Installation installation{test::Company::Sample};
    test::FirebirdServer server{"ditta", installation.company().database};
    db::Connection company;
};

void require(const testing::AssertionResult& holds)
{
    if (!holds)
        throw Error(QString("Wrong result: ") + holds.message());
}

/// The milliseconds of each scan of the stations that unload the hides of the work orders, each of its own
/// work order, all at once.
std::vector<double> scansAtOnce(int firstWorkOrder, int count)
{
    std::list<test::Host> hosts;
    for (int workOrder = firstWorkOrder; workOrder < firstWorkOrder + count; ++workOrder) {
        QStringList hides;
        for (int hide = 1; hide <= hidesEach; ++hide)
            hides << text::format("W%d-%d", workOrder, hide);
        const test::Host::Conditions unloading = {
            {{"WORKORDER", text::format("%W%d", workOrder)}, {"HIDES", hides.join(u' ')}, {"TIMED", "1"}}};
        require(hosts.emplace_back("Leather.UnloadsEachHideAlone", unloading).pauses());
    }
    for (test::Host& host : hosts)
        host.resume();
    std::vector<double> times;
    for (test::Host& host : hosts) {
        require(host.finishes());
        const QStringList lines = host.output().split(u'\n');
        if (lines.filter(QRegularExpression("^- W[0-9-]+: Scarico pelle completato$")).size() != hidesEach)
            throw Error("Wrong result: " + host.output());
        for (const QString& line : lines.filter(QRegularExpression("^= ")))
            times.push_back(line.mid(2).toDouble());
    }
    return times;
}

double middleOf(std::vector<double> times)
{
    std::ranges::nth_element(times, times.begin() + std::ssize(times) / 2);
    return times[times.size() / 2];
}

/// Thirty stations' scans at once, all of whose notes move the one article, over one station's scans alone
/// before them, and then after them.
double thirtyOverOne()
{
    constexpr int aloneRuns = 3;
    const LeatherRoom room(stations + 2 * aloneRuns);
    std::vector<double> alone;
    for (int run = 0; run < aloneRuns; ++run)
        std::ranges::copy(scansAtOnce(stations + 1 + run, 1), std::back_inserter(alone));
    const std::vector<double> together = scansAtOnce(1, stations);
    for (int run = 0; run < aloneRuns; ++run)
        std::ranges::copy(scansAtOnce(stations + aloneRuns + 1 + run, 1), std::back_inserter(alone));
    const double one = middleOf(alone), thirty = middleOf(together);
    tell(text::format("median scan %d ms alone, %d ms among thirty, the worst %d ms", qRound(one),
                      qRound(thirty), qRound(std::ranges::max(together))));
    return thirty / one;
}

const Goal thirtyStations("ThirtyStationsUnloading",
                          "median hide scan of thirty stations at once / of one alone", 10, thirtyOverOne);

} // namespace
} // namespace torvi::bench

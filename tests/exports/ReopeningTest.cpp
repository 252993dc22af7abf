#include "Windows.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"

#include <QDir>
#include <QPixmapCache>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace torvi::test {
namespace {

/// A host stays up for days, while its operators open and close the same windows.
class Reopening : public SampleCompanyTest, public testing::WithParamInterface<const char*> {
protected:
    void openAndClose(int times)
    {
        for (int time = 0; time < times; ++time) {
            ASSERT_TRUE(openEntryPoint(GetParam()));
            closeOpenedWindows();
            ASSERT_THAT(user.read(), IsEmpty());
        }
    }

    std::map<std::string, qsizetype> held()
    {
        const QString connections = "select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0";
        db::Connection users(installation.users());
        return {{"company connections", scalar(connections).integer()},
                {"user connections", db::Transaction(users).scalar(connections).integer()},
                {"widgets", QApplication::allWidgets().size()},
                {"windows", QApplication::allWindows().size()}};
    }

    /// Only the sanitizer counts them. Its check at exit misses what piles up but can still be reached.
    static qint64 allocatedBytes()
    {
#ifdef __SANITIZE_ADDRESS__
        return __sanitizer_get_current_allocated_bytes();
#else
        return 0;
#endif
    }

    static qsizetype threadCount()
    {
        return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    }
};

TEST_P(Reopening, FiftyTimesLeavesNothingBehind)
{
    QPixmapCache::setCacheLimit(0); // it would keep each window's icons for a while
    const auto before = held();
    openAndClose(10); // fills the caches of fonts and styles
    // A leak grows in every round. On a busy machine the database engine also starts more workers, which
    // stay, each with about 10 kB of its own: only a round that ends with the threads that it began with
    // counts.
    constexpr int rounds = 5, timesEachRound = 8;
    std::vector<qint64> growths;
    for (int round = 0; round < rounds; ++round) {
        const qsizetype threads = threadCount();
        const qint64 bytes = allocatedBytes();
        openAndClose(timesEachRound);
        if (threadCount() == threads)
            growths.push_back(allocatedBytes() - bytes);
    }
    if (allocatedBytes() > 0) {
        ASSERT_GE(growths.size(), 2u) << "threads started in almost every round";
        EXPECT_LT(std::ranges::max(growths), timesEachRound * 1024);
    }
    EXPECT_EQ(held(), before);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, Reopening, testing::ValuesIn(windowEntryPoints));

} // namespace
} // namespace torvi::test

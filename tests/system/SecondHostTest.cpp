/*
 * Runs two host processes against one installation on the embedded engine: the first stops at a
 * pause with the databases in use, the second has to give up with its messages, and the first then
 * finishes undisturbed.
 */
#include "SystemTest.h"

#include <QRegularExpression>

namespace torvi::test {
namespace {

class SecondHost : public SystemTest {
protected:
    SecondHost() : SystemTest(Engine::Embedded) {}
};

TEST_F(SecondHost, IsToldThatTheInstallationIsInUseAndChangesNothing)
{
    // Opened databases change inside; what counts is that no file is made, dati.ini least of all.
    const auto files = [] { return filesIn({"user", "dati"}).keys(); };
    // Only the paths are compared, so a changed content passes and a new or vanished file does
    // not.
    const auto before = files();
    Host first = start("Import.Acquires");
    ASSERT_TRUE(first.pauses());

    Host second("Opening.WhileAnotherHostWorks", {});
    ASSERT_TRUE(second.finishes());
    const QStringList shown = second.output().split(u'\n').filter(QRegularExpression("^(Box|Dialog): "));
    EXPECT_THAT(shown, ElementsAre(HasText("user.fdb è già aperto da un altro programma su questo computer"),
                                   "Box: Errore inizializzazione database utenti"));
    EXPECT_EQ(files(), before);

    first.resume();
    ASSERT_TRUE(first.pauses());
    first.resume();
    ASSERT_TRUE(first.finishes());
}

} // namespace
} // namespace torvi::test

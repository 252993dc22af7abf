/*
 * Runs LayoutCheck on an order's barcode over .lay files on disk and compares what it leaves
 * behind: summary lines, a signature prompt and rows of LOG_VERIFICA_LAY. Files, orders and the
 * signature to be typed are set up before check, which does its whole work within the call. The
 * summary list belongs to the fixture and receives the lines of the check.
 */
#include "automation/exchange/LayoutCheck.h"
#include "CuttingRoom.h"

namespace torvi::test {
namespace {

class LayoutChecks : public CuttingRoom {
protected:
    bool check(const QString& barcode)
    {
        return LayoutCheck(module(), summaryIn(summary)).VerificaLay(barcode);
    }

    QStringList summary;
};

TEST_F(LayoutChecks, ALayoutPassesWhenItCutsEverySizeAlike)
{
    add({.number = "1", .article = "A1", .sizes = {"380", "385", "390"}});
    // Order 12 and its file guard against matching on a leading digit: 12_of_another_order.lay
    // must give order 1 neither a summary line nor a row.
    add({"12", "A1"});
    // Each repeat counts as one size on file. Against the order's 3 sizes, 3 and 6 pass as whole
    // multiples, 4 fails, and 0 fails although it divides evenly.
    const QByteArray sizeLine = "TG 38\r\n";
    installation.write("base/A1/1_four.lay", sizeLine.repeated(4));
    installation.write("base/A1/1_none.lay", "TESTA\r\n");
    installation.write("base/A1/1_six.LAY", sizeLine.repeated(6));
    installation.write("base/A1/1_three.lay", sizeLine.repeated(3));
    installation.write("base/A1/12_of_another_order.lay");
    user.willType("Rossi");

    EXPECT_FALSE(check("%1"));
    EXPECT_THAT(summary,
                ElementsAre("Cerco file LAY in " + path("base/A1") + " con NDocumento 1",
                            "Cerco file LAY in " + path("work/A1") + " con NDocumento 1",
                            "Trovate 4 TG su file vs 3 taglie ordine, file " + path("base/A1/1_four.lay"),
                            "Trovate 0 TG su file vs 3 taglie ordine, file " + path("base/A1/1_none.lay")));
    // Two files fail, but the signature is asked for once and stored on both rows.
    ASSERT_EQ(user.prompts.size(), 1);
    EXPECT_EQ(user.prompts[0].title, "Errore verifica lay %1");
    EXPECT_EQ(user.prompts[0].label, "Errore verifica lay %1\nTaglie file 4\nFile: " +
                                         path("base/A1/1_four.lay") + "\nInserire firma");
    EXPECT_THAT(rows("select NOMEFILE, TOT_TG_FILE, TOT_TAGLIE_BOLLA, STATUS, FIRMA from LOG_VERIFICA_LAY "
                     "order by ID"),
                ElementsAre("1_four.lay|4|3|ERRORE|Rossi", "1_none.lay|0|3|ERRORE|Rossi", "1_six.LAY|6|3|OK|",
                            "1_three.lay|3|3|OK|"));
}

// The wait for the cutting software lasts minutes of one action, and other workstations go on meanwhile.
TEST_F(LayoutChecks, SeesWhatAnotherWorkstationStoredDuringTheAction)
{
    add({"1", "A1"});
    installation.folder("base/A1");
    installation.write("base/B1/1.lay", "TG 38");
    EXPECT_TRUE(check("%1"));
    db::Transaction other(otherWorkstation());
    // INFO3 moves the search from base/A1, which holds no layout, to base/B1, so the second check
    // meets 1.lay only if it reads the order afresh.
    other.execute("update ORDC set INFO3 = 'B1'");
    other.commit();

    user.willType("Rossi");
    EXPECT_FALSE(check("%1"));
    EXPECT_THAT(rows("select NOMEFILE, STATUS from LOG_VERIFICA_LAY"), ElementsAre("1.lay|ERRORE"));
}

} // namespace
} // namespace torvi::test

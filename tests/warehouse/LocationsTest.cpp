/*
 * Checks the stock kept per location, which is rebuilt from movements and customer orders.
 * CalcoloGiacenze recalculates an article's locations together, while CalcoloUbicazioneGiacenzeV2
 * handles one location inside the caller's transaction. The tests cover what counts, what a lock
 * does, and where the two disagree.
 */
#include "StockTest.h"
#include "platform/files/Files.h"

namespace torvi::test {
namespace {

class Locations : public StockTest {
protected:
    QStringList stored()
    {
        return rows("select CODICEUBICAZIONE, ESTENSIONECODICE, QUANTITAPRESENTE, QUANTITAIMPEGNATA, "
                    "DATAULTIMOCARICO, DATAULTIMOSCARICO from UBICAZIONIGIACENZE order by 1");
    }

    const db::Param atA1 = {"UBICAZIONE", "A1"};
};

TEST_F(Locations, AreRecalculatedWhereverTheArticleHasMoved)
{
    // The tag excludes codes that begin with it: NU01 is dropped, A-NU stays. A null location is
    // dropped too.
    setSetting("TagNonUbicato", "NU");
    TDataModuleMagF warehouse(session());
    warehouse.CheckUltimaApertura(); // its own transaction now has a view older than the movements
    move("ACQ", 10, {atA1, {"DATA", "01/02/2024"}});
    move("PREC", 2, {atA1, {"DATA", "05/03/2024"}});
    move("VEN", 3, {atA1});
    move("IGNOTA", 100, {atA1});
    for (const db::Value& location : {db::Value("A-NU"), db::Value("NU01"), db::null})
        move("ACQ", 1, {{"UBICAZIONE", location}});
    order("CLI", 5, {{"UBICAZIONEMERCE", "A1"}, {"QUANTITAEVASA", 2}});
    order("FOR", 9, {{"UBICAZIONEMERCE", "A1"}});

    EXPECT_TRUE(warehouse.CalcoloGiacenze(1, article));
    // A1 holds 10 + 2 - 3 = 9, as the pre-load counts and the unknown reason does not. Committed
    // are 5 - 2 = 3 from the customer order; the supplier order adds nothing.
    EXPECT_THAT(stored(), ElementsAre("A-NU||1|0|01/03/2024|null", "A1||9|3|05/03/2024|01/03/2024"));

    // This sale would bring A-NU to 0, but the lock on A1 makes the run fail, so A-NU must still
    // read 1.
    move("VEN", 1, {{"UBICAZIONE", "A-NU"}});
    const auto lock = lockWith("update UBICAZIONIGIACENZE set MAGAZZINO = 1 where CODICEUBICAZIONE = 'A1'");
    EXPECT_FALSE(warehouse.CalcoloGiacenze(1, article));
    EXPECT_EQ(
        session().IBTransaction1.scalar("select min(QUANTITAPRESENTE) from UBICAZIONIGIACENZE").number(), 1);
    EXPECT_TRUE(TFile::Exists("Errore.sql"));
    EXPECT_FALSE(warehouse.CalcoloUbicazioneGiacenzeV2({1, "A1"}, article, session().IBTransaction1));
    EXPECT_THAT(user.read(), ElementsAre("Errore interno SQL. Ricalcolo Ubicazioni Giacenze fallito.",
                                         HasText("Ricalcolo giacenza ubicazione fallito\r")));
}

TEST_F(Locations, TheTwoVersionsDifferOnEmptyTextsAndPreUnloads)
{
    move("PRES", 1, {atA1});
    move("ACQ", 5, {atA1, {"ESTENSIONECODICEART", ""}});
    move("ACQ", 2, {{"UBICAZIONE", ""}});
    setSetting("TagNonUbicato", "NU");
    move("ACQ", 3, {{"UBICAZIONE", "NU1"}});
    EXPECT_TRUE(module().CalcoloGiacenze(1, article));
    // The first version counts the pre-unload alone, as quantity and as last unload, and skips
    // empty extensions and locations.
    EXPECT_THAT(stored(), ElementsAre("A1||-1|0|null|01/03/2024"));

    db::Transaction own(session().IBDatabase1);
    for (const char* location : {"A1", "", "NU1"})
        EXPECT_TRUE(module().CalcoloUbicazioneGiacenzeV2({1, location}, article, own));
    // The new rows stay invisible to other transactions until the caller commits.
    EXPECT_EQ(stored().size(), 1);
    own.commit();
    // The second version accepts empty texts: A1 is 5 - 1 = 4, though the pre-unload sets no
    // unload date. NU1 succeeds without a row.
    EXPECT_THAT(stored(), ElementsAre("||2|0|01/03/2024|null", "A1||4|0|01/03/2024|null"));
}

} // namespace
} // namespace torvi::test

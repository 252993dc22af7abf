/*
 * Pins how TDataModuleTorviRobo turns the texts kept in TABX into typed values and back. Tests
 * plant a raw text with setSetting or call a setter, then look from the other side, through the
 * getter or by plain SQL, so that the conversion and the stored form are both checked. The last
 * test leaves the table alone and covers the loading of a window's icon from the installation
 * folder.
 */
#include "automation/DMTorviRobo.h"
#include "platform/files/Files.h"
#include "session/helpers/Dates.h"
#include "support/CompanyTest.h"

namespace torvi::test {
namespace {

class ProductModule : public CompanyTest {
protected:
    TDataModuleTorviRobo module{session()};
};

TEST_F(ProductModule, ReadsKeysNeverWrittenAsNothing)
{
    EXPECT_EQ(module.GetAtom_DirOrders(), "");
    EXPECT_EQ(module.GetAcqFileOrd_DataInizioOrd(), noDate);
    EXPECT_FALSE(module.GetAcqFileOrd_FlagSoloOrdImp());
    EXPECT_EQ(module.GetAtom_TempoElabBolla(), 0);
}

TEST_F(ProductModule, ConvertsTheTypedKeys)
{
    // The second text has the right shape but names no real day, so it must give unreadableDate
    // and not roll over into March.
    for (auto [stored, date] : {std::pair{"01/02/2024", QDate(2024, 2, 1)}, {"31/02/2024", unreadableDate}}) {
        setSetting("AcqFileOrd_DataInizioOrd", stored);
        EXPECT_EQ(module.GetAcqFileOrd_DataInizioOrd(), date) << stored;
    }
    for (auto [stored, seconds] : {std::pair{"45", 45}, {"", 0}, {"mezzo minuto", 0}}) {
        setSetting("Atom_TempoElabBolla", stored);
        EXPECT_EQ(module.GetAtom_TempoElabBolla(), seconds) << stored;
    }
    // Of these texts "1" alone reads as true; a word such as "si" counts as false.
    for (auto [stored, on] : {std::pair{"1", true}, {"0", false}, {"si", false}}) {
        setSetting("AcqFileOrd_FlagSoloOrdImp", stored);
        EXPECT_EQ(module.GetAcqFileOrd_FlagSoloOrdImp(), on) << stored;
    }

    module.SetAcqFileOrd_DataInizioOrd(QDate(2024, 12, 31));
    EXPECT_EQ(scalar("select TESTO from TABX where NOME = 'AcqFileOrd_DataInizioOrd'"), "31/12/2024");
    // A date that cannot be read is stored as an empty text, so the 31/12/2024 written just before
    // does not survive.
    module.SetAcqFileOrd_DataInizioOrd(unreadableDate);
    EXPECT_EQ(scalar("select TESTO from TABX where NOME = 'AcqFileOrd_DataInizioOrd'"), "");
}

TEST_F(ProductModule, WritesOverEveryRowOfTheKeyWhoeverOwnsIt)
{
    // The last argument is the owner, UTENTE. The row of user 2 goes from vecchia to nuova to
    // nostra and that of user 3 from sua to nostra, with no third row added.
    setSetting("ConvDxf_DirStoLAY", "vecchia", 2);
    EXPECT_TRUE(module.SetConvDxf_DirStoLAY("nuova"));
    setSetting("ConvDxf_DirStoLAY", "sua", 3);
    EXPECT_TRUE(module.SetConvDxf_DirStoLAY("nostra"));
    EXPECT_THAT(rows("select TESTO || '|' || coalesce(UTENTE, 'null') from TABX order by UTENTE"),
                ElementsAre("nostra|2", "nostra|3"));
    EXPECT_EQ(module.GetConvDxf_DirStoLAY(), "nostra");
}

TEST_F(ProductModule, FindsAFolderWithAnApostropheThatIsStoredWithAnAccent)
{
    const QString folder = installation.folder("l'archivio");
    EXPECT_TRUE(module.SetAtom_DirLayouts(folder));
    EXPECT_EQ(scalar("select TESTO from TABX where NOME = 'Atom_DirLayouts'"),
              installation.path("l´archivio/"));
    EXPECT_EQ(module.GetAtom_DirLayouts(), folder);

    // Both spellings now exist on disk, and the one that matches the stored text wins over the
    // apostrophe.
    const QString accented = installation.folder("l´archivio");
    EXPECT_EQ(module.GetAtom_DirLayouts(), accented);

    // A folder that is not there yet is named as the operator typed it.
    EXPECT_TRUE(module.SetAtom_DirLayouts(installation.path("dell'anno/")));
    EXPECT_EQ(module.GetAtom_DirLayouts(), installation.path("dell'anno/"));
}

TEST_F(ProductModule, GivesAWindowTheIconOnlyWhenTheFileIsThere)
{
    QWidget window;
    EXPECT_TRUE(TDataModuleTorviRobo::CaricaIconaForm(&window));
    EXPECT_FALSE(window.windowIcon().isNull());

    ASSERT_TRUE(TFile::Delete(installation.path("Grafica/TORVIROBO.ICO")));
    QWidget another;
    another.setWindowIcon(window.windowIcon());
    // The cache key changes with the icon, so an equal key after the failed load shows that the
    // old icon was left in place.
    const qint64 before = another.windowIcon().cacheKey();
    EXPECT_FALSE(TDataModuleTorviRobo::CaricaIconaForm(&another));
    EXPECT_EQ(another.windowIcon().cacheKey(), before);
}

} // namespace
} // namespace torvi::test

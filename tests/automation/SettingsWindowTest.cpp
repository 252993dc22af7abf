/*
 * Works the settings window as an operator would, from its entry point to ButtonOk or
 * ButtonCancel, and checks what reaches TABX. What the window must show on opening is planted
 * before open(), since the fields are filled from the database at that point. A successful save
 * destroys the window, which the tests wait for through the QPointer; a fault or a failed write
 * keeps it open with a message. The same test can then call open() again to see the saved values
 * come back.
 */
#include "automation/DMTorviRobo.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QPointer>
#include <QTabWidget>

namespace torvi::test {
namespace {

class SettingsWindow : public CompanyTest {
protected:
    // ASSERT_TRUE works only in a function that returns void, so the window goes into the member
    // instead of being returned. The single equals sign is an assignment.
    void open() { ASSERT_TRUE(window = openEntryPoint("ShowIniTorviRoboFormX")); }

    // Pages count from 1 and tabs from 0, so page 3 is index 2.
    void showPage(int number)
    {
        child<QTabWidget>(window, "NotebookClient")->setCurrentIndex(number - 1);
        takePicture(window, "settings-" + QString::number(number));
    }

    // Turns null by itself when the window is deleted, which is what the waits on !window rely on.
    QPointer<QWidget> window;
};

TEST_F(SettingsWindow, SavesAndFindsAgain)
{
    // OC2 goes in before OC1 to show that the list is sorted, and the DDT line has another TIPO,
    // so it must stay out of the list.
    sql("insert into LINEE (NOME, TIPO) values ('OC2', 'ORDC'); insert into LINEE (NOME, TIPO) values ('OC1', 'ORDC');"
        "insert into LINEE (NOME, TIPO) values ('DDT', 'DDT')");
    const QString origin = installation.folder("disegni dell'anno");
    const QString converter = installation.script("converter", "true");
    open();
    EXPECT_EQ(window->windowTitle(),
              "Inizializzazione automazioni - Utente: Mario - Ditta: Pelletteria Esempio");
    EXPECT_THAT(rowsOf(child<QComboBox>(window, "Pg1_ComboLineaOrdCli")->model()), ElementsAre("OC1", "OC2"));

    type(window, "Pg1_EditDirOrigine", origin);
    type(window, "Pg1_EditDirStorico", installation.path("dati/"));
    // The handler has to be in place before the click that opens the picker. The folder typed with
    // a closing slash is later read back without it.
    onNextDialog([](QWidget* picker) { click(picker, "ButtonOk"); });
    click(window, "Pg1_ButtonDirStorico");
    click(window, "Pg1_ButtonLineaOrdCli");
    press(window, Qt::Key_Down);
    // Six digits are enough: 010224 becomes 01/02/2024 when the window is opened again.
    type(window, "Pg1_EditDataInizioOrd", "010224");
    click(window, "Pg1_CheckSoloOrdImp");
    showPage(1);
    showPage(2);
    user.willType(converter);
    click(window, "Pg2_ButtonProgrammaConverter");
    showPage(3);
    click(window, "ButtonOk");

    EXPECT_TRUE(eventually([&] { return !window; }));
    EXPECT_THAT(user.read(), IsEmpty());
    EXPECT_THAT(scalar("select TESTO from TABX where NOME = 'AcqFileOrd_DirOrigine'").text(),
                HasText("dell´anno"));
    const TDataModuleTorviRobo module(session());
    EXPECT_EQ(module.GetAcqFileOrd_DirStorico(), installation.path("dati"));
    EXPECT_EQ(module.GetConvDxf_ProgrammaConverter(), converter);
    EXPECT_TRUE(module.GetAcqFileOrd_FlagSoloOrdImp());
    // Nobody typed this number. A key never written reads as 0, so the 30 is the window's own
    // starting value, written by the save.
    EXPECT_EQ(module.GetAtom_TempoElabBolla(), 30);

    open();
    EXPECT_EQ(textOf(window, "Pg1_EditDirOrigine"), origin);
    EXPECT_EQ(textOf(window, "Pg1_ComboLineaOrdCli"), "OC1");
    EXPECT_EQ(textOf(window, "Pg1_EditDataInizioOrd"), "01/02/2024");
}

TEST_F(SettingsWindow, ReportsTheFirstFaultAndSavesNothing)
{
    open();
    showPage(2);
    type(window, "Pg2_EditProgrammaConverter", "dati");
    showPage(1);
    type(window, "Pg1_EditDataInizioOrd", "310224");
    type(window, "Pg1_EditDirStorico", "%manca");
    // Each Return stops at one fault and puts the focus on its field; emptying that field lets the
    // next Return reach the following one. The faults were entered in the opposite order, so the
    // sequence comes from the window and not from the typing.
    for (const char* faulty : {"Pg1_EditDirStorico", "Pg1_EditDataInizioOrd", "Pg2_EditProgrammaConverter"}) {
        press(window, Qt::Key_Return);
        EXPECT_EQ(window->focusWidget()->objectName(), faulty);
        type(window, faulty, "");
    }
    click(window, "ButtonCancel");
    EXPECT_THAT(user.read(), ElementsAre("Directory storico \"%manca\" non trovata",
                                         "Data inizio ord. da monitorare non valida",
                                         "Programma converter \"dati\" non trovato"));
    EXPECT_THAT(rows("select NOME from TABX"), IsEmpty());
}

TEST_F(SettingsWindow, ClearsALineThatIsNoLongerThere)
{
    sql("insert into LINEE (NOME, TIPO) values ('OC1', 'ORDC')");
    // CHIUSA is not in LINEE, so the box opens with no choice, and saving replaces the stored name
    // with an empty text.
    setSetting("AcqFileOrd_LineaOrdCli", "CHIUSA");
    setSetting("Atom_TempoElabBolla", "0");
    open();
    EXPECT_EQ(child<QComboBox>(window, "Pg1_ComboLineaOrdCli")->currentIndex(), -1);
    EXPECT_EQ(textOf(window, "Pg3_SpinTempoLimiteElabLay"), "30");
    click(window, "ButtonOk");
    EXPECT_TRUE(eventually([&] { return !window; }));
    EXPECT_EQ(scalar("select TESTO from TABX where NOME = 'AcqFileOrd_LineaOrdCli'"), "");
}

TEST_F(SettingsWindow, StaysOpenWhenAWriteFails)
{
    setSetting("AcqFileOrd_PrefissiArt", "A");
    open();
    type(window, "Pg1_EditPrefissiArt", "B");
    // Another transaction holds the only row TABX has so far. Keys without a row can still be
    // inserted, so the save gets as far as the prefixes before it fails.
    auto lock = lockWith("update TABX set TESTO = 'C'");
    click(window, "ButtonOk");
    EXPECT_THAT(user.read(), ElementsAre(HasText("Impossibile salvare le impostazioni")));
    // The writes stop at the failed one: the history folder comes before the prefixes, the work folder after.
    EXPECT_THAT(
        rows("select NOME from TABX where NOME in ('AcqFileOrd_DirStorico', 'ConvDxf_DirFileLavoro')"),
        ElementsAre("AcqFileOrd_DirStorico"));

    // The commit leaves C in the row, so the B found below can only come from the second save.
    lock->commit();
    click(window, "ButtonOk");
    EXPECT_TRUE(eventually([&] { return !window; }));
    EXPECT_EQ(scalar("select TESTO from TABX where NOME = 'AcqFileOrd_PrefissiArt'"), "B");
    EXPECT_EQ(scalar("select TESTO from TABX where NOME = 'Atom_TempoElabBolla'"), "30");
}

} // namespace
} // namespace torvi::test

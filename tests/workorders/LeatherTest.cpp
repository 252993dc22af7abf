/*
 * Drives the leather screens through their widgets: imported hides are unloaded at the remnant
 * station with a typed residual, which later goes back on a return note. Unload notes carry line
 * SCAPEL and return notes line RESOPEL, and the residual passes between them inside the unload
 * row's note, as in <SFRIDO:0,4>. The tests then compare the boxes shown to the user with the rows
 * in the database. Answers are queued on user before the step that asks for them, while competing
 * work is played by direct SQL, sometimes from the user.meanwhile hook.
 */
#include "WorkOrdersTest.h"

#include <QAbstractItemView>

namespace torvi::test {
namespace {

class Leather : public WorkOrdersTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one runs its own import before
    // opening the station. Expected figures rest on the imported quantities, such as 2,4 for
    // PL000001, 1,95 for PL000002 and 5 for PL000004.
    Leather()
    {
        runImport(openImport());
        station = openStation();
    }

    // One word per preview row, in model order: green is a hide with a residual typed but not yet
    // unloaded, yellow one already unloaded, and no background or another one reads as a dash.
    static QStringList colours(QWidget* remnants)
    {
        const QAbstractItemModel* model = child<QAbstractItemView>(remnants, "GridAnteprima")->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QColor colour = model->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
            names << (colour == Qt::green ? "green" : colour == Qt::yellow ? "yellow" : "-");
        }
        return names;
    }

    static QStringList residuals(QWidget* remnants)
    {
        const QAbstractItemModel* model = child<QAbstractItemView>(remnants, "GridAnteprima")->model();
        // The column is read by number, so a column inserted before it fails here by name.
        EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Residuo");
        QStringList typed;
        for (int row = 0; row < model->rowCount(); ++row)
            typed << model->index(row, 3).data().toString();
        return typed;
    }

    /// Of the boxes shown since the last read.
    QStringList captions() const
    {
        // Reading the texts with user.read() uses up the messages, so a test that checks both must
        // ask for the titles first.
        QStringList titles;
        for (const ui::Message& message : user.messages)
            titles << message.title;
        return titles;
    }

    /// As another station would.
    void unloadElsewhere(const QString& serial, const db::Value& note)
    {
        // The header goes in first: gen_id with step 0 reads the counter without advancing it,
        // which gives the row the ID just drawn. QUANTITAINCIFRE is not set, so these rows show a
        // null quantity.
        sql("insert into DDT (ID, LINEA) values (next value for IDDDTCOUNTER, 'SCAPEL');"
            "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, SERIALE, NOTE) "
            "values (gen_id(IDDDTCOUNTER, 0), 1, 'VITELLO-NERO', :serial, :note)",
            {{"serial", serial}, {"note", note}});
    }

    QWidget* station;
};

TEST_F(Leather, CollectsResidualsAndUnloadsEachHideOnce)
{
    atRemnantStation(station, [this](QWidget* remnants) {
        scan(remnants, "%ALTRO");
        EXPECT_FALSE(child(remnants, "PanelDDT")->isVisible());
        scan(remnants, "PL000002");
        EXPECT_EQ(textOf(remnants, "LabelDDTNumero") + " " + textOf(remnants, "LabelDDTData"),
                  "4711 15/01/2026");
        scan(remnants, "PL000009");
        for (const char* refused : {"-1", "1.000,5", "", "2,41"})
            giveResidual(remnants, "PL000001", refused);
        EXPECT_THAT(captions(), testing::Each("TorviRobo"));
        EXPECT_THAT(
            user.read(),
            ElementsAre("Bolla di lavorazione non trovata", "Seriale non trovato", "Quantità non valida",
                        "Quantità non valida",
                        "La quantità residua 2,41 supera la quantità della pelle PL000001, che è di 2,4 MQ"));

        giveResidual(remnants, "PL000001", "1");
        giveResidual(remnants, "PL000002", "1");
        press(remnants, Qt::Key_Escape);
        // A second entry replaces the first, so PL000001 goes from 1 to 2,4, the full quantity
        // received. Escape in between has neither closed the screen nor cleared the residuals.
        giveResidual(remnants, "PL000001", "2,4");
        EXPECT_EQ(textOf(remnants, "LabelQtaSfrido"), "Quantità sfrido: 2,4");
        EXPECT_THAT(colours(remnants), ElementsAre("green", "green", "-", "-"));
        EXPECT_THAT(residuals(remnants), ElementsAre("2,4", "1", "", ""));
        giveResidual(remnants, "PL000003", "1");
        user.willAnswer(ui::Answer::No);
        click(remnants, "ButtonSettaZeroNoPelle");
        EXPECT_THAT(rowsOnLine("SCAPEL", "D.ID"), IsEmpty());

        // The hook runs while a box is open, and having more than one button tells the question
        // from plain notices. PL000003 is thus taken after its residual was typed here but before
        // Yes is given, so what the preview knew is out of date by the time of writing.
        user.meanwhile = [this](const ui::Message& message) {
            if (message.buttons.size() > 1)
                unloadElsewhere("PL000003", "altrove");
        };
        user.willAnswer(ui::Answer::Yes);
        click(remnants, "ButtonSettaZeroNoPelle");
        EXPECT_THAT(colours(remnants), testing::Each("yellow"));
        user.read();
        click(remnants, "ButtonSettaZeroNoPelle");
        scan(remnants, "PL000001");
        EXPECT_THAT(user.read(), ElementsAre("Completato", "Seriale PL000001 già scaricato"));
    });
    // Consumed is received minus residual: 1,95 - 1 = 0,95 for PL000002, 2,4 - 2,4 = 0 for
    // PL000001, and the whole 5 for PL000004, which had no residual typed. PL000003 keeps just the
    // other station's row, and the 1 typed here is dropped.
    EXPECT_THAT(rowsOnLine("SCAPEL", "NRIGA, SERIALE, QUANTITAINCIFRE"),
                ElementsAre("1|PL000003|null", "1|PL000002|0,95", "2|PL000001|0", "3|PL000004|5"));
}

TEST_F(Leather, UnloadsSingleHidesAtOnceAndLeavesNoEmptyNote)
{
    // Makes the database refuse the row of PL000003, so that its unload fails in the write itself.
    sql("alter table RIGHEDDT add check (SERIALE <> 'PL000003')");
    atRemnantStation(station, [this](QWidget* remnants) {
        scan(remnants, "%BL00001001");
        click(remnants, "CheckPelleSingola");
        // Changing mode hides the preview until the next scan. In single mode the button for the
        // remaining hides is hidden too, as each hide is written once its residual is accepted.
        EXPECT_FALSE(child(remnants, "GridAnteprima")->isVisible());
        scan(remnants, "%BL00001001");
        EXPECT_FALSE(child(remnants, "ButtonSettaZeroNoPelle")->isVisible());
        // Both answers are used before the one from giveResidual: they are refused, the prompt
        // returns, and 0.4 with a dot is then taken as 0,4.
        user.willType("");
        user.willType("-2");
        giveResidual(remnants, "PL000001", "0.4");
        scan(remnants, "PL000001");
        scan(remnants, "%1");
        // Stands for a cancelled prompt: PL000002 gets no message and no row.
        user.willType(std::nullopt);
        scan(remnants, "PL000002");
        giveResidual(remnants, "PL000003", "1");
        giveResidual(remnants, "PL000004", "0");
        EXPECT_THAT(colours(remnants), ElementsAre("yellow", "-", "-", "yellow"));
    });
    EXPECT_THAT(user.read(),
                ElementsAre("Inserire una quantità residua", "Inserire una quantità residua valida",
                            "Scarico pelle completato", "Seriale PL000001 già scaricato",
                            "Seriale %1 non trovato", HasText("Errore durante lo scaricamento pelle\r\n"),
                            "Scarico pelle completato"));
    // Each hide has its own note, with 2,4 - 0,4 = 2 and 5 - 0 = 5 consumed. PL000004 gets 0002
    // straight after 0001, so the failed unload of PL000003 used up no number.
    EXPECT_THAT(rowsOnLine("SCAPEL", "NDOCUMENTO, SCARICATO, NRIGA, QUANTITAINCIFRE, R.NOTE"),
                ElementsAre("0001|1|1|2|<SFRIDO:0,4>", "0002|1|1|5|<SFRIDO:0>"));
}

TEST_F(Leather, AHideThatAnotherStationIsUnloadingIsLeftToIt)
{
    // The other station has written its unload row, and not yet committed it.
    db::Transaction elsewhere(otherWorkstation());
    // An update that changes nothing still locks both rows until the transaction ends. PL000002 is
    // merely locked, while PL000001 also gets an unload row below.
    elsewhere.execute("update SERIALI set SERIALE = SERIALE where SERIALE in ('PL000001', 'PL000002')");
    elsewhere.execute("insert into DDT (ID, LINEA) values (next value for IDDDTCOUNTER, 'SCAPEL')");
    elsewhere.execute("insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, SERIALE) "
                      "select gen_id(IDDDTCOUNTER, 0), 1, CODICEARTICOLO, SERIALE from SERIALI "
                      "where SERIALE = 'PL000001'");
    atRemnantStation(station, [&](QWidget* remnants) {
        scan(remnants, "%BL00001001");
        giveResidual(remnants, "PL000002", "1");
        giveResidual(remnants, "PL000003", "1");
        giveResidual(remnants, "PL000001", "1");
        user.willAnswer(ui::Answer::Yes);
        // Held hides are skipped with a message, and the free ones, PL000003 and PL000004, are
        // still unloaded.
        click(remnants, "ButtonSettaZeroNoPelle");
        click(remnants, "CheckPelleSingola");
        scan(remnants, "%BL00001001");
        giveResidual(remnants, "PL000001", "1");
        // The same entry for PL000001 is tried on both sides of the commit: first it is being
        // unloaded elsewhere, then it is already unloaded.
        elsewhere.commit();
        giveResidual(remnants, "PL000001", "1");
    });
    EXPECT_THAT(user.read(), testing::IsSupersetOf({"Seriale PL000001 in scarico su un'altra postazione",
                                                    "Seriale PL000002 in scarico su un'altra postazione",
                                                    "Seriale PL000001 già scaricato"}));
    // PL000002 is absent because its lock kept it from being unloaded here and the other
    // transaction wrote no row for it.
    EXPECT_THAT(rowsOnLine("SCAPEL", "SERIALE"), ElementsAre("PL000001", "PL000003", "PL000004"));
}

TEST_F(Leather, EveryHideComesOutWholeHoweverItIsUnloadedAndReturned)
{
    atRemnantStation(station, [this](QWidget* remnants) {
        click(remnants, "CheckPelleSingola");
        scan(remnants, "%BL00001001");
        user.willType("3"); // more than came in: asked again
        giveResidual(remnants, "PL000001", "2,4");
    });
    issueReturn(station, "PL000001");
    atRemnantStation(station, [this](QWidget* remnants) {
        scan(remnants, "PL000002");
        giveResidual(remnants, "PL000002", "0,5");
        giveResidual(remnants, "PL000003", "1");
        user.willAnswer(ui::Answer::Yes);
        click(remnants, "ButtonSettaZeroNoPelle");
    });
    issueReturn(station, "%BL00001003");
    issueReturn(station, "%BL00001003");
    EXPECT_THAT(captions(), ElementsAre("Attenzione", "Informazione", "TorviRobo", "TorviRobo", "Conferma",
                                        "TorviRobo", "TorviRobo", "TorviRobo"));
    EXPECT_THAT(user.read(),
                ElementsAre(HasText("residua 3 supera"), "Scarico pelle completato", "DDT reso creato",
                            "Completato", "Procedo allo scarico pelli consumate?", "Scarico pelli completato",
                            "DDT reso creato", "DDT reso già creato"));

    const QString received = "select SERIALE, QUANTITAINCIFRE from RIGHEDDTCAR order by SERIALE";
    // Adds up, per hide, what was consumed and what was returned. For PL000002 that is 1,45 + 0,5
    // = 1,95, the quantity received. Both queries need the same order, as the results are compared
    // row by row.
    const QString consumedAndReturned =
        "select R.SERIALE, sum(R.QUANTITAINCIFRE) from RIGHEDDT R join DDT D on D.ID = R.CODICEDOCUMENTO "
        "where D.LINEA in ('SCAPEL', 'RESOPEL') and R.SERIALE <> '' group by R.SERIALE order by R.SERIALE";
    EXPECT_EQ(rows(consumedAndReturned), rows(received));
    EXPECT_THAT(rows("select SERIALE from SERIALI where QCAR <> QSCAR"), IsEmpty());
    EXPECT_THAT(rows("select distinct QUANTITAPRESENTE from PROGMAG where ESTENSIONE is null"),
                ElementsAre("0"));
}

TEST_F(Leather, AsksBeforeDroppingTypedResidualsOnClose)
{
    atRemnantStation(station, [this](QWidget* remnants) {
        scan(remnants, "%BL00001001");
        giveResidual(remnants, "PL000002", "0,5");
        user.willAnswer(ui::Answer::No);
        click(remnants, "ButtonChiudi");
        EXPECT_TRUE(remnants->isVisible());
        EXPECT_THAT(residuals(remnants), ElementsAre("", "0,5", "", ""));
        takePicture(remnants, "remnants");
        // Meant for the close that follows once this callback has returned, which is why the
        // question is read twice below.
        user.willAnswer(ui::Answer::Yes);
    });
    EXPECT_THAT(user.read(), ElementsAre(HasText("residui inseriti e non ancora scaricati"),
                                         HasText("residui inseriti e non ancora scaricati")));
    EXPECT_THAT(rowsOnLine("SCAPEL", "SERIALE"), IsEmpty());
}

TEST_F(Leather, SettingsAreSavedOnAnyCloseAndCountAtOnce)
{
    unloadElsewhere("PL000001", {});
    atRemnantStation(station, [](QWidget* remnants) {
        scan(remnants, "PL000001");
        EXPECT_EQ(colours(remnants)[0], "yellow");
        onNextDialog([](QWidget* settings) {
            takePicture(settings, "leather-settings");
            type(settings, "EditLinea", "ALTRA");
            click(settings, "CheckBoxRiportoAutomaticoDataOraReso");
            press(settings, Qt::Key_Escape);
        });
        click(remnants, "ButtonImpostazioni");
        // The unload of PL000001 sits on line SCAPEL, so with the line set to ALTRA it no longer
        // counts. Escape kept the change, and the open preview follows it without a new scan.
        EXPECT_EQ(colours(remnants)[0], "-");
    });
    EXPECT_THAT(
        rows(
            "select TESTO from TABX where NOME in ('LINEARESOPELLI', 'RIPORTOAUTODATARESOPELLI') order by NOME"),
        ElementsAre("RESOPEL", "0"));
}

TEST_F(Leather, AReturnThatCannotBeMadeLeavesNoNote)
{
    issueReturn(station, "%ALTRO");
    issueReturn(station, "%BL00001001");
    EXPECT_THAT(user.read(), ElementsAre("Bolla non trovata", "Bolla non trovata o seriali non scaricati"));
    unloadElsewhere("PL000001", {});
    // Lets a residual of 9 be parsed from the note and then fail on insert. The existing unload
    // row has a null quantity, which a check constraint accepts.
    sql("alter table RIGHEDDT add check (QUANTITAINCIFRE <> 9)");
    // The first element names std::pair so that the list's type can be deduced; the others can
    // then be plain braces.
    for (auto [note, message] : {std::pair{"", "non ci sono sfridi abbinati"},
                                 {"senza", "Nessun articolo trovato"},
                                 {"<SFRIDO:-1>", "Lo sfrido del seriale PL000001 non è una quantità valida"},
                                 {"<SFRIDO:9>", "Impossibile creare RIGHEDDT 1 insert"}}) {
        sql("update RIGHEDDT set NOTE = :note", {{"note", note}});
        issueReturn(station, "%BL00001001");
        EXPECT_THAT(user.read().value(0), HasText(message));
    }
    sql("update RIGHEDDT set NOTE = '<SFRIDO:1>'");
    setSetting("CAUSALETRASPRESOPELLI", "reso");
    issueReturn(station, "%BL00001001");
    EXPECT_THAT(user.read(), ElementsAre(HasText("\"reso\" non è un numero")));
    EXPECT_THAT(rowsOnLine("RESOPEL", "D.ID"), IsEmpty());
}

TEST_F(Leather, EachHideIsReturnedOnceAndWithItsStock)
{
    sql("drop table NUMBERING_CLAIMS"); // as in a company made before numbers were claimed
    // The residual is found despite lower case, text in front, a missing closing bracket and no
    // leading zero: it is returned as 0,5.
    unloadElsewhere("PL000001", "a mano <sfrido:.5");
    issueReturn(station, "%BL00001004");
    // The hide went back under another work order code, and that counts here too.
    issueReturn(station, "%BL00001001");
    EXPECT_THAT(user.read(), ElementsAre("DDT reso creato", "DDT reso già creato"));

    unloadElsewhere("PL000002", "<SFRIDO:1>");
    setSetting("CausaleScaricoDDT", "");
    issueReturn(station, "PL000001");
    EXPECT_THAT(user.read(),
                ElementsAre("Errore nell'accesso alla DLL esterna per lo scarico di magazzino\r\r"
                            "L'impostazione CausaleScaricoDDT non indica una causale esistente\r\r"
                            "DDT reso non creato"));
    EXPECT_THAT(rowsOnLine("RESOPEL", "NDOCUMENTO, SCARICATO, SERIALE").filter("PL"),
                ElementsAre("0001|1|PL000001"));

    // The same scan now succeeds. PL000001 was returned before, yet scanning it returns PL000002,
    // so a serial leads to the other hides of its work order. Number 0002 shows that the failed
    // attempt used none.
    setSetting("CausaleScaricoDDT", "SCA");
    issueReturn(station, "PL000001");
    EXPECT_THAT(user.read(), ElementsAre("DDT reso creato"));
    EXPECT_THAT(rowsOnLine("RESOPEL", "NDOCUMENTO, SCARICATO, SERIALE, R.QUANTITAINCIFRE").filter("PL"),
                ElementsAre("0001|1|PL000001|0,5", "0002|1|PL000002|1"));
}

TEST_F(Leather, AReturnWaitsForAHideThatAnotherTaskHoldsAndMakesNoNoteWithoutIt)
{
    unloadElsewhere("PL000001", "<SFRIDO:1>");
    unloadElsewhere("PL000002", "<SFRIDO:1>");
    auto elsewhere = lockWith("update SERIALI set SERIALE = SERIALE where SERIALE = 'PL000002'");
    // Runs while the refusal is on screen and locks PL000001, the free hide. The station must have
    // released its own locks before showing the box, or others would be blocked until the user
    // closes it. The lock taken here is not kept, so it ends at once.
    user.meanwhile = [this](const ui::Message&) {
        EXPECT_NO_THROW(lockWith("update SERIALI set SERIALE = SERIALE where SERIALE = 'PL000001'"));
    };
    issueReturn(station, "%BL00001001");
    user.meanwhile = {};
    // Unlike the unload, which skips a held hide and continues, a return is all or nothing:
    // PL000001 is not returned alone.
    EXPECT_THAT(user.read(),
                ElementsAre("Seriale PL000002 in reso su un'altra postazione: DDT reso non creato, "
                            "riprovare fra poco"));
    EXPECT_THAT(rowsOnLine("RESOPEL", "D.ID"), IsEmpty());

    // With the lock gone both hides go on a single note, still numbered 0001.
    elsewhere.reset();
    issueReturn(station, "%BL00001001");
    EXPECT_THAT(user.read(), ElementsAre("DDT reso creato"));
    EXPECT_THAT(rowsOnLine("RESOPEL", "NDOCUMENTO, SERIALE").filter("PL"),
                ElementsAre("0001|PL000001", "0001|PL000002"));
}

} // namespace
} // namespace torvi::test

/*
 * Drives the session's small windows as a user would, by typing, keys and clicks, and checks the
 * text, answer, path or geometry that comes out. showModal() returns once its dialog has closed,
 * so the tests first hand onNextDialog() a callback that does what ends the dialog.
 */
#include "platform/files/Paths.h"
#include "session/windows/EditData.h"
#include "session/windows/MostraMemo.h"
#include "session/windows/Notices.h"
#include "session/windows/Progress.h"
#include "session/windows/QRaggruppamenti.h"
#include "session/windows/SelDir.h"
#include "session/windows/WindowPosition.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"

#include <QTreeView>

namespace torvi::test {
namespace {

using ui::Answer;
using Windows = CompanyTest;

TEST_F(Windows, TheDateEditCompletesWhatIsTyped)
{
    QWidget window;
    auto* edit = ui::named<TEditData>("Data");
    window.setLayout(ui::column({edit}));
    activate(&window);
    // The selected text is the part that cannot stand: 32 as a day, 13 as a month, a5 as a year.
    // 5/ gains its zero, and the year 85 becomes 1985 while 20 stays as typed.
    for (auto [typed, shown, selected] : {std::tuple{"5/", "05/", ""},
                                          {"1213", "12/13", "13"},
                                          {"32", "32", "32"},
                                          {"0101a5", "01/01/a5", "a5"},
                                          {"010185", "01/01/1985", ""},
                                          {"010120", "01/01/20", ""},
                                          {"31/12/2024", "31/12/2024", ""}}) {
        type(&window, "Data", typed);
        EXPECT_EQ(edit->text(), shown);
        EXPECT_EQ(edit->selectedText(), selected);
    }
}

TEST_F(Windows, APositionComesBackForItsUserOnly)
{
    QWidget saved, restored, others;
    saved.setGeometry(30, 40, 500, 300);
    SalvaPosizioneFinestra(saved, {1, 2, 533}, session().IBDatabase1);
    CaricaPosizioneFinestra(restored, {1, 2, 533}, session().IBDatabase1);
    // This key differs from the saved one in its first number alone, 2 for 1, and that must be
    // enough to miss the saved position.
    CaricaPosizioneFinestra(others, {2, 2, 533}, session().IBDatabase1);
    EXPECT_EQ(restored.geometry(), saved.geometry());
    EXPECT_NE(others.geometry(), saved.geometry());

    // Setting POSX to itself changes no value, but the other connection then holds the row locks
    // until the test ends, and a save that wrote its row would run into them. lockWith() throws
    // when no row was updated, so the first save must have been committed.
    const auto lock = lockWith("update STOPOS1 set POSX = POSX");
    EXPECT_NO_THROW(SalvaPosizioneFinestra(saved, {1, 2, 533}, session().IBDatabase1))
        << "unchanged, so not written";
}

TEST_F(Windows, EachButtonGivesItsAnswer)
{
    TSegnalazCorvanForm question;
    question.ImpostaMessaggio("La bolla è già stata elaborata.\rProseguire?");
    TErroreCorvanForm error;
    error.setText("Articolo inesistente");
    TSegnalazSvegliaForm alarm;
    alarm.setText("Integrazioni pronte");
    alarm.askYesOrNo();
    TMostraMemoForm memo;
    TQRaggruppamentiForm grouping;
    TSelDirForm picker(nullptr, "missing");

    using Case = std::tuple<ui::Dialog*, const char*, Answer>;
    for (const Case& each : {Case{&question, "ButtonYes", Answer::Yes},
                             {&question, "ButtonNo", Answer::No},
                             {&error, "ButtonChiudi", Answer::Cancel},
                             {&alarm, "ButtonSi", Answer::Yes},
                             {&memo, "ButtonChiudi", Answer::Cancel},
                             {&grouping, "ButtonOk", Answer::Ok},
                             {&picker, "ButtonCancel", Answer::Cancel}}) {
        const auto [dialog, button, answer] = each;
        onNextDialog([name = button](QWidget* shown) {
            takePicture(shown, "dialog-" + shown->windowTitle());
            click(shown, name);
        });
        EXPECT_EQ(dialog->showModal(), answer) << button;
    }
    // The picker was given a folder that is not there, so its path is the host folder, and Cancel
    // leaves it so.
    EXPECT_EQ(picker.PercorsoSelezionato, files::hostFolder());
    onNextDialog([](QWidget* shown) { press(shown, Qt::Key_Escape); });
    EXPECT_EQ(question.showModal(), Answer::Cancel);
}

TEST_F(Windows, ThePickerGivesTheFolderThatWasChosen)
{
    installation.folder("Lay/Base");
    // The folder was made as Lay and is asked for as LAY; the path that comes out has the spelling
    // on disk.
    TSelDirForm picker(nullptr, installation.path("LAY"));
    onNextDialog([](QWidget* shown) {
        auto* folders = child<QTreeView>(shown, "DirectoryListBoxSelDir");
        // A folder counts its subfolders only once it has been read.
        ASSERT_TRUE(eventually([&] { return folders->model()->rowCount(folders->currentIndex()) > 0; }));
        takePicture(shown, "dialog-picker");
        press(shown, Qt::Key_Down);
        click(shown, "ButtonOk");
    });
    EXPECT_EQ(picker.showModal(), Answer::Ok);
    EXPECT_EQ(picker.PercorsoSelezionato, installation.path("Lay/Base"));
}

TEST_F(Windows, ANoticeMayAskForThePassword)
{
    session().TransazioneUser.execute("update UTENTI set PWDUTENTE = 'Abc'");
    TSegnalazCorvan2Form notice;
    notice.setText("Plafond superato");
    notice.requirePassword(session());
    onNextDialog([](QWidget* shown) {
        takePicture(shown, "dialog-password");
        // Closing with nothing typed gives the first message and leaves the dialog open; abc gives
        // the second, as case counts; Abc is accepted without a message.
        shown->close();
        for (const char* password : {"abc", "Abc"}) {
            type(shown, "EditPassword", password);
            click(shown, "ButtonOk");
        }
    });
    notice.showModal();
    EXPECT_THAT(user.read(), ElementsAre("E' necessario inserire la password", "Password errata"));

    // The password changes after requirePassword(), so the notice has to go by what is stored when
    // it is shown again.
    session().TransazioneUser.execute("update UTENTI set PWDUTENTE = null");
    onNextDialog([](QWidget* shown) { click(shown, "ButtonOk"); });
    EXPECT_EQ(notice.showModal(), Answer::Cancel) << "a user without a password passes";
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(Windows, TheProgressFrameIsCentredEvenOnASmallParent)
{
    QWidget parent;
    parent.resize(200, 300);
    // Qt counts a child widget as visible only while its parent is shown, and the last check
    // relies on that.
    parent.show();
    const auto frame = CreaFrameDialog(&parent, "Attendere", true);
    // A frame of 400 by 100 centred on 200 by 300 starts at (200 - 400) / 2 = -100 and (300 - 100)
    // / 2 = 100; the negative x is not clipped to 0.
    EXPECT_EQ(frame->pos(), QPoint(-100, 100));
    EXPECT_TRUE(frame->BarraProgresso->isVisible());
}

} // namespace
} // namespace torvi::test

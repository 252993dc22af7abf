/*
 * Checks how buttons, fields and message boxes treat clicks, keys and scanner input, which arrives
 * as fast typing closed by Enter. A scan must never press a button or answer a question, while a
 * person's key does. Work in progress blocks its window: clicks are dropped, but a scan is kept
 * until the work ends.
 */
#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "support/Operator.h"
#include "support/Printers.h"
#include "support/Widgets.h"

#include <QMessageBox>
#include <QScreen>

namespace torvi::test {
namespace {

TEST(Actions, AScannersEnterPressesNoButtonAndAFailureIsShown)
{
    Operator user;
    ui::Dialog dialog(nullptr);
    auto* code = ui::named<QLineEdit>("Code");
    QPushButton* ok = ui::button("Ok", "Ok");
    // As the default button, Ok would normally be pressed by Enter in the field; the scan's Enter
    // must not do so.
    ok->setDefault(true);
    dialog.setLayout(ui::column({code, ok}));
    ui::onClick(ok, [] { ADD_FAILURE(); });
    // The exception thrown here is caught by the handler's wrapper and shown, which is how the
    // text reaches user.read().
    ui::onEnter(code, [&] { throw Error("Bolla " + code->text()); });
    QString seen;
    ui::onAction(code, &QLineEdit::textChanged, &dialog, [&](const QString& text) { seen = text; });

    activate(&dialog);
    scan(&dialog, "%Aè");
    EXPECT_THAT(user.read(), ElementsAre("Bolla %Aè"));
    EXPECT_EQ(seen, "%Aè");
}

TEST(Actions, ABusyWindowTakesNoClickAndCannotClose)
{
    QWidget window;
    QPushButton* button = ui::button("Run", "Elabora");
    window.setLayout(ui::column({button}));
    int runs = 0;
    ui::onClick(button, [&] { ++runs; });
    activate(&window);
    {
        // Busy holds the window for this block alone. The total of 1 afterwards shows that the
        // click made meanwhile was dropped, not put off.
        const ui::Busy busy(button);
        click(&window, "Run");
        EXPECT_FALSE(window.close());
    }
    click(&window, "Run");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(window.close());
}

TEST(Actions, APressDuringItsRunIsDroppedAndAScanWaitsForIt)
{
    QWidget window;
    QPushButton* button = ui::button("Run", "Elabora");
    auto* code = ui::named<QLineEdit>("Code");
    window.setLayout(ui::column({code, button}));
    int runs = 0;
    QStringList scanned;
    ui::onClick(button, [&] {
        ++runs;
        // Only the first run plays out the scene; the click at the end merely has to be counted.
        if (runs > 1)
            return;
        code->setFocus(); // as a scanning window gives it back
        clickWhenFree(&window, "Run");
        scanWhenFree(&window, "%B1");
        // Each round gives the waiting click and scan a chance to arrive during the run, when the
        // click must be lost and the scan held back.
        for (int step = 0; step < 20; ++step)
            ui::keepPainting();
    });
    ui::onEnter(code, [&] { scanned << code->text(); });
    activate(&window);

    click(&window, "Run");
    EXPECT_TRUE(eventually([&] { return !scanned.isEmpty(); }, 2000));
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(scanned, ElementsAre("%B1"));
    click(&window, "Run");
    EXPECT_EQ(runs, 2);
}

TEST(Messages, AScanAnswersNoBox)
{
    for (const auto& [key, confirms] : {std::pair{Qt::Key_Return, true}, {Qt::Key_N, false}}) {
        onNextDialog([key](QWidget* box) {
            // The code holds an N, which by itself answers no, and ends with Enter, which answers
            // yes. Scanned, neither may close the box.
            scan(box, "%SN 01");
            EXPECT_TRUE(box->isVisible());
            press(box, key);
            EXPECT_TRUE(eventually([&] { return !box->isVisible(); }));
        });
        EXPECT_EQ(ui::confirm("Azzerare la coda di stampa?"), confirms);
    }
}

TEST(Messages, ALongCodeIsAbridgedInABoxThatFitsTheScreen)
{
    // The code is 500 characters long, 2 + 300 + 198, and unbroken, so it cannot wrap. Sevens at
    // the start and nines at the end show that the cut falls in the middle.
    const QString code = "%B" + QString(300, u'7') + QString(198, u'9');
    onNextDialog([&](QWidget* dialog) {
        takePicture(dialog, "long-code");
        auto* box = qobject_cast<QMessageBox*>(dialog);
        EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
        // Without spaces the code remains one word even when abridged: index 5, after the five
        // words before it.
        const QStringList words = box->text().split(u' ');
        EXPECT_EQ(words.mid(0, 5).join(u' '), "Nessuna bolla trovata con barcode");
        EXPECT_TRUE(words[5].startsWith("%B777") && words[5].contains(u'…') && words[5].endsWith("999"))
            << words[5].toStdString();
        EXPECT_EQ(words[6], "sconosciuto");
        press(box, Qt::Key_Return);
    });
    ui::showError("Nessuna bolla trovata con barcode " + code + " sconosciuto");
}

TEST(Messages, BoxesArePlainAndItalian)
{
    onNextDialog([](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // The tag is shown as typed, and the lone carriage return becomes a line break.
        EXPECT_EQ(box->text(), "<b>a\nb");
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Sì");
        press(box, Qt::Key_Return);
    });
    EXPECT_TRUE(ui::confirm("<b>a\rb"));
    onNextDialog([](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), "TorviRobo") << "the application's title";
        press(box, Qt::Key_Return);
    });
    ui::showMessage("Completato");
    // Here a scan is a proper answer: unlike in a yes or no box, its Enter accepts the text.
    onNextDialog([](QWidget* dialog) { scan(dialog, "firma"); });
    EXPECT_EQ(ui::ask({.label = "Firma"}), "firma");
}

} // namespace
} // namespace torvi::test

/*
 * Opens the query window on VENDITE with the answer already run, and checks what leaves it:
 * exports, prints, a chart and a record handed back to the opener. The steps run inside the window
 * while the opening call waits, and the dialogs they raise need their own steps registered before
 * the click.
 */
#include "QueryTest.h"
#include "platform/files/Files.h"
#include "query/ApriQuery.h"
#include "query/print/ChartWindow.h"
#include "support/Printouts.h"
#include "support/Tables.h"
#include "support/Widgets.h"

#include <QWindow>

namespace torvi::test {
namespace {

class WindowOutput : public QueryTest {
protected:
    // Runs the steps in the window and closes it. The references stay valid because
    // ApriQuerySuTabella returns only once the window is closed.
    void onAnswer(const std::function<void(QWidget*)>& steps)
    {
        onNextDialog([&](QWidget* window) {
            steps(window);
            window->close();
        });
        db::TableDataset table(transaction, "VENDITE");
        ApriQuerySuTabella(table, {.DirectoryBin = installation.path(),
                                   .DirectoryDiLavoro = installation.path("lavoro"),
                                   .DittaCorrente = "Esempio",
                                   .EseguiSubito = true,
                                   .Utente = 1});
    }

    // Prints from the open window and returns the PDF's text. All three followers of the click,
    // options, range and preview, are set up first; runs of white space become one blank, so the
    // expected texts don't depend on the page's layout.
    QString printed(QWidget* window, const QString& kind, const QString& name)
    {
        onNextDialog([kind](QWidget* dialog) {
            click(dialog, "RadioGroup1_" + kind);
            click(dialog, "OKBtn");
        });
        onNextDialog([](QWidget* range) {
            takePicture(range, "print-range");
            click(range, "ButtonAvvia");
        });
        saveNextPreview(user, installation.path(name));
        click(window, "ButtonStampa");
        return pdfPages(installation.path(name)).join(u' ').simplified();
    }
};

TEST_F(WindowOutput, ExportsWithTheDefaultsAndTwiceIntoOneTable)
{
    onAnswer([&](QWidget* window) {
        for (const QString kind : {"0", "3", "1", "1"}) {
            onNextDialog([kind](QWidget* dialog) {
                click(dialog, "EditTipoExport_" + kind);
                if (kind == u"1")
                    type(dialog, "EditNomeFile", "tmp_vendite");
                press(dialog, Qt::Key_Return);
            });
            // Three messages mean three exports are done. The fourth goes into the table made by
            // the third, so only now is there a question about overwriting to answer.
            if (user.messages.size() == 3)
                user.willAnswer(ui::Answer::Yes);
            click(window, "ButtonEsporta");
        }
    });
    EXPECT_THAT(user.read(), ElementsAre(HasText("TERMINATO"), HasText("TERMINATO"), HasText("terminato"),
                                         HasText("sovrascrittura?"), HasText("terminato")));
    // Five rows are the headings and four records.
    EXPECT_EQ(files::read("lavoro/tmp/VENDITE.CSV").count('\n'), 5);
    EXPECT_EQ(readTable(installation.path("lavoro/tmp/VENDITE.xlsx")).size(), 5);
    // The second export replaces the table's rows; if it added to them, every record would be
    // there twice.
    EXPECT_EQ(rows("select * from TMP_VENDITE"), rows("select * from VENDITE"));
}

TEST_F(WindowOutput, PrintsWhatIsShown)
{
    onAnswer([&](QWidget* window) {
        // Two steps to the right reach VIA, which F3 hides, so the printed row goes from SOCIO
        // straight to CONSUMO.
        press(window, Qt::Key_Right);
        press(window, Qt::Key_Right);
        press(window, Qt::Key_F3);
        EXPECT_THAT(printed(window, "0", "answer.pdf"), HasText("3 2 2,500000 1.234,50 15/06/2023"));

        // F7 turns to the single record, still the first one, and the print follows with names
        // beside values.
        press(window, Qt::Key_F7);
        EXPECT_THAT(printed(window, "0", "record.pdf"), HasText("DATA 31/01/2024 NOTE Pelle già conciata"));
        EXPECT_THAT(printed(window, "1", "record-text.pdf"), HasText("|NOTE |Pelle già conciata |"));
    });
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(WindowOutput, AChartStaysOpenOverTheAnswer)
{
    onAnswer([&](QWidget* window) {
        onNextDialog([](QWidget* dialog) {
            // The Down key picks an entry in the combo that has the focus, as an operator would.
            for (const char* combo : {"EditDescrizione1", "EditValore"}) {
                child(dialog, combo)->setFocus();
                press(dialog, Qt::Key_Down);
            }
            click(dialog, "RadioGroup1_4");
            click(dialog, "ButtonVisualizza");
            click(dialog, "ButtonChiudi");
        });
        click(window, "ButtonGrafico");
        const auto* chart = window->findChild<query::ChartWindow*>();
        // A failed ASSERT leaves only this lambda; onAnswer still closes the window afterwards.
        ASSERT_TRUE(chart && chart->isVisible());
        EXPECT_EQ(chart->windowHandle()->transientParent(), window->windowHandle())
            << "or it would be blocked";
    });
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(WindowOutput, ReturnsNoRecordThatTheOpenersTableDoesNotHold)
{
    db::TableDataset table(transaction, "VENDITE");
    table.open();
    // The window reads the table itself and so shows record 2, which this filter keeps from the
    // opener. Returning it must fail with a message, leave the window open and the table on record
    // 1.
    table.setFilter([](const db::Record& row) { return row.integer("ID") != 2; });
    onNextDialog([](QWidget* window) {
        press(window, Qt::Key_Down);
        click(window, "ButtonRitorna");
        EXPECT_TRUE(window->isVisible());
        window->close();
    });
    EXPECT_EQ(ApriQuerySuTabella(table, {.DittaCorrente = "Esempio",
                                         .EseguiSubito = true,
                                         .recordReturn = query::RecordReturn{"ID"}}),
              QueryOutcome::Closed);
    EXPECT_THAT(user.read(), ElementsAre(HasText("non si trova nella tabella di partenza")));
    EXPECT_EQ(table.integer("ID"), 1);
}

} // namespace
} // namespace torvi::test

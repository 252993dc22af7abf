/*
 * Drives the query window through its buttons over the VENDITE table and compares what the grid
 * shows with the rows kept in STOINT. A test first saves a definition under the fixture's key,
 * then passes its steps to a helper that opens the window, runs them and closes it. Each answer to
 * a question is queued before the click that raises the question, and the questions are read back
 * in order at the end.
 */
#include "QueryTest.h"
#include "query/ApriQuery.h"
#include "query/history/History.h"
#include "support/Widgets.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace torvi::test {
namespace {

using namespace query;
using enum RowKind;
using ui::Answer;

/// The query window in history mode, worked through its advanced commands and its joined tables.
class AdvancedWindow : public QueryTest {
protected:
    // The handler is registered before the query is opened, because the steps run while that call
    // is still showing the window. The pointer kept in the fixture is meant for use inside the
    // steps, since the window is closed right after them.
    void work(const std::function<void()>& steps)
    {
        onNextDialog([&](QWidget* opened) {
            window = opened;
            steps();
            window->close();
        });
        db::TableDataset table(transaction, "VENDITE");
        ApriQuerySuTabella(table, {.DittaCorrente = "Esempio", .Utente = 1, .history = key});
    }

    // The click on the main window opens the chooser, so the handler that presses the wanted
    // button there has to be waiting already.
    void advanced(const char* button)
    {
        onNextDialog([=](QWidget* chooser) { click(chooser, button); });
        click(window, "ButtonElabAvanzate");
    }

    void removeJoin(const QString& header)
    {
        onNextDialog([=](QWidget* dialog) {
            child<QComboBox>(dialog, "EditNomeTabella")->setCurrentText(header);
            click(dialog, "OKBtn");
        });
        click(window, "ButtonEliminaT");
    }

    // A row reads as name, kind number and condition: "SOCIO|0|(SOCIO>0)" is a hidden field with a
    // condition, and 1, 4, 8 and 9 stand for shown, chain, link and left join.
    QStringList definitionRows() { return rowsOf(child<QAbstractItemView>(window, "DBGrid1")->model()); }
    QStringList storedRows(int Codice1)
    {
        return rows(
            "select NUMERO, NOME, MOSTRA, CONDIZIONE from STOINT where CODICE1 = :Codice1 order by NUMERO",
            {{"Codice1", Codice1}});
    }

    // The 5 is the CODICE1 the stored rows are read back with; the 12 turns up as the condition of
    // the row that points to the previous query.
    const HistoryKey key{5, 12};
    QWidget* window = nullptr;
};

TEST_F(AdvancedWindow, RemovingATableNumbersTheRemainingRowsAfresh)
{
    History(transaction)
        .SalvaInterrogazioneSuStorico(key, {{"ID"},
                                            {"SOCI = A", LeftJoin},
                                            {"A.ID", Link, "SOCIO"},
                                            {"A.NOME"},
                                            {"SOCIO", Hidden, "(SOCIO>0)"},
                                            {"AREE = B", LeftJoin},
                                            {"B.ID", Link, "SOCIO"},
                                            {"B.NOME"}});
    work([&] {
        user.willAnswer(Answer::Cancel);
        removeJoin("SOCI = A");
        // A cancelled question must leave the eight rows as they were.
        EXPECT_EQ(definitionRows().size(), 8);
        user.willAnswer(Answer::Ok);
        removeJoin("SOCI = A");
        // The header, the link and the shown field of A go, while the join of B stays because it
        // links to SOCIO and not to A.
        EXPECT_THAT(definitionRows(),
                    ElementsAre("ID|1|", "SOCIO|0|(SOCIO>0)", "AREE = B|9|", "B.ID|8|SOCIO", "B.NOME|1|"));
        user.willAnswer(Answer::Ok);
        click(window, "ButtonChiudi");
    });
    EXPECT_THAT(user.read(), ElementsAre("Elimino la tabella e gli elementi ad essa collegata?",
                                         "Elimino la tabella e gli elementi ad essa collegata?",
                                         "Aggiornare lo storico interrogazioni?"));
    // The five rows left were numbers 1, 5, 6, 7 and 8 and are stored as 1 to 5, without gaps.
    EXPECT_THAT(storedRows(5), ElementsAre("1|ID|1|", "2|SOCIO|0|(SOCIO>0)", "3|AREE = B|9|",
                                           "4|B.ID|8|SOCIO", "5|B.NOME|1|"));
}

TEST_F(AdvancedWindow, ChainedQueriesAreWalkedAndRemovedThroughTheAdvancedCommands)
{
    History(transaction).SalvaInterrogazioneSuStorico(key, {{"ID"}, {"SOCIO"}});
    work([&] {
        advanced("ButtonPassaSuccessiva");
        EXPECT_EQ(definitionRows().first(), "QUERY PRECEDENTE|4|12");
        user.willAnswer(Answer::Cancel);
        advanced("ButtonEliminaSuccessiva");
        EXPECT_EQ(definitionRows().first(), "QUERY PRECEDENTE|4|12");

        // This changes the second query, which is why going back asks about the history; the moves
        // made without a change ask nothing.
        click(window, "ButtonDeselezionaTutto");
        user.willAnswer(Answer::Ok);
        advanced("ButtonPassaPrecedente");
        EXPECT_THAT(definitionRows(), ElementsAre("ID|1|", "SOCIO|1|", "QUERY SUCCESSIVA|4|1"));
        EXPECT_THAT(storedRows(2000), ElementsAre("1|QUERY PRECEDENTE|4|12", "2|ID|0|", "3|SOCIO|0|"));

        advanced("ButtonPassaSuccessiva");
        user.willAnswer(Answer::Ok);
        advanced("ButtonEliminaSuccessiva");
        EXPECT_THAT(definitionRows(), ElementsAre("ID|1|", "SOCIO|1|"));
        EXPECT_FALSE(child(window, "LabelF12")->isVisible());
    });
    EXPECT_THAT(user.read(),
                ElementsAre("Elimino la query successiva?", "Aggiornare lo storico interrogazioni?",
                            "Elimino la query successiva?"));
    // Deleting the successor also takes the chain row off the first query, so its stored rows
    // match the ones first saved.
    EXPECT_THAT(storedRows(5), ElementsAre("1|ID|1|", "2|SOCIO|1|"));
    EXPECT_THAT(storedRows(2000), IsEmpty());
}

} // namespace
} // namespace torvi::test

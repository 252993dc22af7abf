/*
 * Opens the query tool from the grid's menu or by F8, lets it run the query it proposes and
 * compares the rows it finds. The tool works on the whole table behind the grid and leaves the
 * grid's own rows alone; for rows in memory it needs a work table to copy them into first.
 */
#include "GridTest.h"

#include <QAction>

namespace torvi::test {
namespace {

class GridQueryItem : public GridTest {
protected:
    /// Opens the query tool from the menu, and runs the query that it proposes.
    QStringList answer()
    {
        QStringList found;
        onNextDialog([&](QWidget* tool) {
            EXPECT_EQ(tool->windowTitle(), "Query - Ditta: " + grid->DittaCorrente);
            click(tool, "ButtonEsegui");
            const QAbstractItemModel* rows = child<QTableView>(tool, "DBGrid2")->model();
            // Rows arrive in portions, so the model is read once nothing is left to fetch, and
            // before the tool that owns it closes.
            EXPECT_TRUE(eventually([&] { return !rows->canFetchMore({}); }));
            found = rowsOf(rows);
            tool->close();
        });
        choose("Query");
        return found;
    }
};

TEST_F(GridQueryItem, OpensOnTheWholeTableOfAQueryOrOfATable)
{
    open("select ID from \"PELLI\" where ID = 1");
    EXPECT_THAT(answer(), testing::AllOf(testing::SizeIs(4), testing::Contains(HasText("Agnello"))));
    // With no main table named, the tool still has to find PELLI, quoted in the query.
    grid->TabellaPrincipale.clear();
    EXPECT_EQ(answer().size(), 4);
    EXPECT_EQ(ids(), "1");

    db::TableDataset table(transaction, "PELLI");
    show(table);
    EXPECT_EQ(answer().size(), 4);
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(GridQueryItem, IsWorkedByKeysAlone)
{
    open();
    onNextDialog([](QWidget* tool) {
        // Registered ahead of the keys, since one of them opens the dialog that asks for the
        // value.
        onNextDialog([](QWidget* value) { scan(value, "2"); });
        for (const Qt::Key key : {Qt::Key_F10, Qt::Key_F12}) {
            // Shortcuts work only once the keyboard has come over from the window before.
            tool->activateWindow();
            ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == tool; }));
            press(tool, key);
        }
        EXPECT_THAT(rowsOf(child<QTableView>(tool, "DBGrid2")->model()), ElementsAre(HasText("2|")));
        press(tool, Qt::Key_R, Qt::AltModifier);
        ASSERT_TRUE(eventually([&] { return child(tool, "ButtonEsegui")->isVisible(); }));
        // No close() follows: F11 has to end the tool, or press() on the grid would not return.
        press(tool, Qt::Key_F11);
    });
    press(grid.get(), Qt::Key_F8);
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(GridQueryItem, CopiesRowsInMemoryIntoTheWorkTable)
{
    db::MemoryDataset hides({{"Numero"}, {"Pelle"}});
    hides.appendRow({{"Numero", "7"}, {"Pelle", "Cervo"}});
    db::TableDataset work(transaction, "PELLI");
    show(hides);
    grid->TabellaAppoggio = &work;
    EXPECT_FALSE(item("Query")->isEnabled());
    grid->TabellaPrincipale = "PELLI";
    // Fields are matched by position, Numero to the first and Pelle to the second. A single row
    // comes back, so the rows that PELLI held before are cleared.
    EXPECT_THAT(answer(), ElementsAre(HasText("7|Cervo")));

    hides.appendRow({{"Numero", "otto"}});
    press(grid.get(), Qt::Key_F8);
    EXPECT_THAT(user.read(), ElementsAre("\"otto\" non è un numero intero valido"));
    // A value that cannot be converted undoes the whole copy, the clearing included.
    EXPECT_FALSE(transaction.hasPendingWrites());
}

} // namespace
} // namespace torvi::test

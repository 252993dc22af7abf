/*
 * Drives a grid over a small table through real mouse and key events, and reads back what it
 * shows. open and show both start from makeGrid, which drops the last query and grid, so that each
 * call begins with a fresh window on the same data. The helpers that act find their place through
 * columnOf, which gives a column's place in the dataset, not its place on the screen.
 */
#include "GridTest.h"

#include <QHeaderView>
#include <QMenu>
#include <QTest>

namespace torvi::test {

GridTest::GridTest() : transaction(session().IBDatabase1, db::mask::noWait, db::View::PerAction)
{
    // The rows go in as 3, 1, 4, 2, so the order of insertion differs from that of ID. Two rows
    // share PIEDI 12.5 and two have no NOTE, which gives ties and nulls to work with.
    sql(R"(create table PELLI (ID integer not null primary key, NOME varchar(30), PIEDI numeric(9, 2),
                               ARRIVO timestamp, NOTE blob sub_type text);
           insert into PELLI values (3, 'Agnello', 7.25, '2024-03-10 17:30', null);
           insert into PELLI values (1, 'vitello nero', 12.5, '2024-03-01 08:00', 'prima scelta');
           insert into PELLI values (4, 'Capra d´Alpe', 12.5, '2024-03-11 00:00', 'di vitello no');
           insert into PELLI values (2, 'Vitello blu', 100, '2024-02-28 12:00', null);
           delete from STOASP1)"); // the installation's looks, which would dress the ID of PELLI
}

void GridTest::makeGrid()
{
    // The query is closed and destroyed while the old grid still exists; the grid itself goes only
    // when the new one is assigned. On the first call there is no query yet.
    if (query)
        query->close();
    query.reset();
    grid = std::make_unique<TQZVGrid>();
    grid->resize(900, 240);
}

void GridTest::open(const QString& statement, int userNumber, const QString& mainTable)
{
    makeGrid();
    query = std::make_unique<db::QueryDataset>(transaction);
    session().SetUserPerNum(userNumber);
    // The lambda keeps its own copy of the statement, since the grid may ask for it after this
    // method has returned.
    grid->showQuery(*query, session(), 2, mainTable, [statement] { return statement; });
    query->open();
    activate(grid.get());
}

// The caller owns the dataset and must keep it alive as long as the grid uses it. makeGrid closes
// only `query`, so a dataset shown here is left open.
void GridTest::show(db::Dataset& source)
{
    makeGrid();
    grid->CodiceProgetto = 533;
    grid->Utente = 1;
    grid->setSituazione(2);
    grid->DatabaseImpostazioni = &session().IBDatabase1;
    grid->setSorgenteDati(&source);
    source.open();
    activate(grid.get());
}

QAction* GridTest::item(const QString& caption)
{
    // sendEvent returns once the grid has handled the click, so the menu is ready to be searched.
    // It is hidden at once, and the actions can still be used.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 5}, grid->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(grid->viewport(), &rightClick);
    grid->popupMenu()->hide();
    for (QAction* action : grid->popupMenu()->actions()) {
        if (action->text() == caption)
            return action;
    }
    // Callers use the result without checking it, so a caption that is not there has to stop the
    // test here.
    throw Error("No such item: " + caption);
}

void GridTest::choose(const QString& menuItem)
{
    QAction* action = item(menuItem);
    QMenu* menu = grid->popupMenu();
    // item has hidden the menu, so it is shown again to be clicked. A real click, unlike
    // QAction::trigger, also goes through the menu's own handling of the mouse.
    menu->popup({});
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

int GridTest::columnOf(const QString& field) const
{
    return db::FieldKey(field).in(grid->dataset()->fields());
}

void GridTest::clickCell(const QString& field)
{
    // Uses the first row, so the grid must have at least one, and the cell must be in view.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, columnOf(field))).center());
}

void GridTest::doubleClickTitle(const QString& field, Qt::KeyboardModifiers modifiers)
{
    QHeaderView* header = grid->horizontalHeader();
    // 15 pixels into the title keeps clear of its edge, where Qt takes a double click as one on
    // the resize handle.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, modifiers,
                       {header->sectionViewportPosition(columnOf(field)) + 15, 5});
}

void GridTest::searchIn(const QString& field, std::function<void(QWidget*)> steps)
{
    clickCell(field);
    // The steps are set before F5 is pressed, because the dialog runs inside that key press. The
    // click before it chooses the column to search.
    onNextDialog(std::move(steps));
    press(grid.get(), Qt::Key_F5);
    EXPECT_FALSE(grid->RicercaInCorso);
}

QString GridTest::ids()
{
    grid->dataset()->rowCount();
    QStringList shown;
    for (const QString& row : rowsOf(grid->model()))
        shown << row.section(u'|', columnOf("ID"), columnOf("ID"));
    return shown.join(u' ');
}

QStringList GridTest::titles()
{
    const QHeaderView* header = grid->horizontalHeader();
    QStringList shown;
    for (int position = 0; position < header->count(); ++position) {
        // Goes by position on the screen and translates each to the model's column, so moved
        // columns come out in the order seen and hidden ones are skipped.
        if (const int column = header->logicalIndex(position); !header->isSectionHidden(column))
            shown << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    return shown;
}

QColor GridTest::titleColour(const QString& field)
{
    const QVariant brush = grid->model()->headerData(columnOf(field), Qt::Horizontal, Qt::BackgroundRole);
    // A title without a background gives an invalid colour, which is not equal to black or any
    // other real colour.
    return brush.isValid() ? brush.value<QBrush>().color() : QColor();
}

} // namespace torvi::test

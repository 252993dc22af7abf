#pragma once

#include "grid/QZVGrid.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"

namespace torvi::test {

/// A grid over table PELLI, in a window of its own, worked as an operator does.
class GridTest : public CompanyTest {
protected:
    GridTest();

    /// Closes the last window, as a feature window does, and opens another.
    void open(const QString& statement = "SELECT * FROM PELLI", int userNumber = 1,
              const QString& mainTable = "PELLI");
    /// A new grid of user 1 over any kind of dataset.
    void show(db::Dataset& source);

    void choose(const QString& menuItem);
    /// As the menu offers it when it opens.
    QAction* item(const QString& caption);
    void clickCell(const QString& field);
    void doubleClickTitle(const QString& field, Qt::KeyboardModifiers modifiers = {});
    /// Presses F5 on the field's column and works the dialog.
    void searchIn(const QString& field, std::function<void(QWidget*)> steps);

    /// Of the rows shown: "2 1 3".
    QString ids();
    /// Of the visible columns, from left to right.
    QStringList titles();
    int columnOf(const QString& field) const;
    QColor titleColour(const QString& field);

    db::Transaction transaction;
    std::unique_ptr<db::QueryDataset> query;
    std::unique_ptr<TQZVGrid> grid;

private:
    void makeGrid();
};

} // namespace torvi::test

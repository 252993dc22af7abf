/*
 * Keeps each row's state as a number in the text of its last column and derives the row's colours
 * from it. The changes made here, from append, changeAll, F3 or a double click, go through
 * setMark, which writes number and colours together so that they agree. markAt reads the number
 * back from the text, so there is no second copy of the state to keep in step.
 */
#include "query/dialogs/MarkList.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace torvi::query {
namespace {

QBrush backgroundOf(MarkList::Mark mark, const QPalette& palette)
{
    switch (mark) {
    case MarkList::Mark::On:
        return palette.color(QPalette::Active, QPalette::Highlight).lighter(160);
    case MarkList::Mark::Fixed:
        return Qt::green;
    case MarkList::Mark::Heading:
        return Qt::red;
    case MarkList::Mark::Off:
        break;
    }
    // An empty brush removes the row's own background, so it goes back to the widget's usual look.
    return {};
}

} // namespace

MarkList::MarkList(const QString& name, const QStringList& titles)
{
    setObjectName(name);
    setHeaderLabels(titles);
    setRootIsDecorated(false);
    // The mark's colour must show under the cursor too, so the focus frame alone tells where that is.
    setSelectionMode(NoSelection);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would otherwise overwrite this mode.
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &MarkList::SelezionaRiga);
}

void MarkList::append(const QStringList& texts, Mark mark)
{
    addTopLevelItem(new QTreeWidgetItem(texts));
    setMark(topLevelItemCount() - 1, mark);
    // F3 acts on the current row, so the first one becomes current as soon as it exists.
    if (!currentItem())
        setCurrentItem(topLevelItem(0));
}

MarkList::Mark MarkList::markAt(int row) const
{
    // The row must exist. Text that is no number reads as 0, which is Off.
    return static_cast<Mark>(topLevelItem(row)->text(columnCount() - 1).toInt());
}

QStringList MarkList::marked() const
{
    QStringList names;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (markAt(row) == Mark::On)
            names << topLevelItem(row)->text(0);
    }
    return names;
}

void MarkList::changeAll(Mark from, Mark to)
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (markAt(row) == from)
            setMark(row, to);
    }
}

void MarkList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3)
        SelezionaRiga();
    else
        QTreeWidget::keyPressEvent(event);
}

void MarkList::SelezionaRiga()
{
    const int row = currentIndex().row();
    // Relies on the numbers of the enum: Fixed and Heading lie above On and stay as they are.
    // Without a current row the index is -1 and nothing changes.
    if (row >= 0 && markAt(row) <= Mark::On)
        setMark(row, markAt(row) == Mark::On ? Mark::Off : Mark::On);
}

void MarkList::setMark(int row, Mark mark)
{
    QTreeWidgetItem* item = topLevelItem(row);
    item->setText(columnCount() - 1, QString::number(static_cast<int>(mark)));
    for (int column = 0; column < columnCount(); ++column) {
        item->setBackground(column, backgroundOf(mark, palette()));
        item->setForeground(column, mark == Mark::Off ? QBrush() : QBrush(Qt::black));
    }
}

} // namespace torvi::query

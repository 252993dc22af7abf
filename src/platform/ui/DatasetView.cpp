/*
 * Keeps the grid's current cell and the dataset's current row in step in both directions: the
 * dataset's signal moves the cell, and a move of the cell moves the dataset through a guarded
 * action. Each direction compares the rows first, which ends the round trip.
 */
#include "platform/ui/DatasetView.h"

#include "platform/ui/Actions.h"

#include <QHeaderView>

namespace torvi::ui {

DatasetView::DatasetView(db::DatasetModel* model) : model_(model)
{
    model->setParent(this);
    setModel(model);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

void DatasetView::setDataset(db::Dataset* dataset)
{
    disconnect(following_);
    model_->setDataset(dataset);
    if (dataset) {
        following_ = connect(dataset, &db::Dataset::currentRowChanged, this, &DatasetView::followDataset);
        followDataset(dataset->currentRow());
    }
}

void DatasetView::followDataset(int row)
{
    if (row < 0 || currentIndex().row() == row)
        return;
    // The column last stood on is kept across moves of the dataset. If the model no longer has it,
    // the search starts at 0, and hidden columns are passed over to the right, as far as the last
    // one.
    int column = column_ < model_->columnCount() ? column_ : 0;
    while (isColumnHidden(column) && column + 1 < model_->columnCount())
        ++column;
    setCurrentIndex(model_->index(row, column));
}

void DatasetView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid() || !dataset())
        return;
    column_ = current.column();
    if (dataset()->currentRow() != current.row())
        guarded([&] { dataset()->moveTo(current.row()); });
}

} // namespace torvi::ui

#pragma once

#include "platform/ui/DatasetModel.h"

#include <QTableView>

namespace torvi::ui {

/// A plain grid over a dataset: its current row and the dataset's follow each other.
class DatasetView : public QTableView {
    Q_OBJECT

public:
    /// A grid that shows cells in its own way passes its own model, and the view takes it over.
    explicit DatasetView(db::DatasetModel* model = new db::DatasetModel);

    void setDataset(db::Dataset* dataset);
    db::Dataset* dataset() const { return model_->dataset(); }
    /// For the headings and the number formats of the fields.
    db::DatasetModel& datasetModel() const { return *model_; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followDataset(int row);

    db::DatasetModel* model_;
    QMetaObject::Connection following_;
    int column_ = 0;
};

} // namespace torvi::ui

#pragma once

#include "platform/dataset/Dataset.h"

#include <QAbstractTableModel>
#include <QMap>
#include <QPointer>

namespace torvi::db {

/// How the numbers of a field read in a grid: money keeps its cents, while a quantity or a time drops the
/// decimals that it does not need.
struct NumberFormat {
    int decimals = 2;
    bool keepsZeros = true;
};

/// A read-only Qt model over a dataset: column i shows field i, and rows are fetched as the view scrolls.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DatasetModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    /// The dataset may die before the model.
    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return dataset_; }

    /// By field name, whatever its case. A field without a heading is headed by its name; a fractional number
    /// without a format shows its every digit.
    void setHeadings(const QMap<QString, QString>& headings);
    void setNumberFormats(const QMap<QString, NumberFormat>& formats);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    bool isOpen() const { return dataset_ && dataset_->isOpen(); }
    void finishReset();
    void announceNewRows();

    QPointer<Dataset> dataset_;
    int rows_ = 0;
    QMap<QString, QString> headings_;
    QMap<QString, NumberFormat> formats_;
};

} // namespace torvi::db

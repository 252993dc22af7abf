#include "platform/ui/DatasetModel.h"

#include "platform/ui/Actions.h"

namespace torvi::db {
namespace {

constexpr int rowsPerFetch = 128;

} // namespace

void DatasetModel::setDataset(Dataset* dataset)
{
    beginResetModel();
    if (dataset_)
        dataset_->disconnect(this);
    dataset_ = dataset;
    if (dataset) {
        connect(dataset, &Dataset::aboutToReset, this, &DatasetModel::beginResetModel);
        connect(dataset, &Dataset::wasReset, this, &DatasetModel::finishReset);
        connect(dataset, &Dataset::rowsAdded, this, &DatasetModel::announceNewRows);
        connect(dataset, &Dataset::rowChanged, this,
                [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
        // Silently: a dataset usually dies with its window, whose handlers must no longer run.
        connect(dataset, &QObject::destroyed, this, [this] { rows_ = 0; });
    }
    finishReset();
}

void DatasetModel::finishReset()
{
    rows_ = isOpen() ? dataset_->fetchedRows() : 0;
    endResetModel();
}

void DatasetModel::announceNewRows()
{
    if (dataset_->fetchedRows() <= rows_)
        return;
    beginInsertRows({}, rows_, dataset_->fetchedRows() - 1);
    rows_ = dataset_->fetchedRows();
    endInsertRows();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return isOpen() && !parent.isValid() ? dataset_->fieldCount() : 0;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!isOpen() || !index.isValid() || index.row() >= dataset_->fetchedRows() ||
        index.column() >= columnCount())
        return {};
    const Field& field = dataset_->field(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((field.isNumber() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const Value& value = dataset_->cell(index.row(), index.column());
    if (field.type == FieldType::Blob)
        return value.isNull() ? QString() : QString("(BLOB)");
    return field.type == FieldType::Memo ? value.text().left(200).simplified() : value.text();
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < columnCount())
        return dataset_->field(section).name;
    return {};
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && isOpen() && !dataset_->isFullyFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        ui::guarded([this] { dataset_->fetchUpTo(rows_ + rowsPerFetch); });
}

} // namespace torvi::db

/*
 * Presents a dataset to Qt's views as a flat, read-only table that grows as rows are fetched.
 * `rows_` is the number of rows announced to the views, which can lag behind what the dataset has
 * fetched; the dataset's signals bring the two together, through a reset or an insertion. Headings
 * and number formats are looked up by field name in capitals, so case does not matter. Cells are
 * turned into text on demand in `data`.
 */
#include "platform/ui/DatasetModel.h"

#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"

namespace torvi::db {
namespace {

constexpr int rowsPerFetch = 128;

// With two decimals and zeros not kept, 1234.5 goes from "1234,50" to "1234,5", and 1200 from
// "1200,00" to "1200". The test for a comma protects whole numbers: without it, "1200" at no
// decimals would shrink to "12".
QString formatted(double value, const NumberFormat& format)
{
    QString text = text::fixed(value, format.decimals);
    if (!format.keepsZeros && text.contains(u',')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text;
}

// Names that differ only in case fall together, and the last in the map's order wins.
template <typename Value>
QMap<QString, Value> byCapitals(const QMap<QString, Value>& byName)
{
    QMap<QString, Value> capitals;
    for (const auto& [name, value] : byName.asKeyValueRange())
        capitals.insert(name.toUpper(), value);
    return capitals;
}

} // namespace

void DatasetModel::setHeadings(const QMap<QString, QString>& headings)
{
    headings_ = byCapitals(headings);
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void DatasetModel::setNumberFormats(const QMap<QString, NumberFormat>& formats)
{
    formats_ = byCapitals(formats);
    // Without rows there is no valid index to name as a corner.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1), {Qt::DisplayRole});
}

void DatasetModel::setDataset(Dataset* dataset)
{
    // The reset opens before the old dataset is let go and closes in `finishReset`, so views do
    // not read the model between the two.
    beginResetModel();
    // Otherwise signals from the former dataset would go on changing this model.
    if (dataset_)
        dataset_->disconnect(this);
    dataset_ = dataset;
    if (dataset) {
        // These two form a pair: the first opens a reset and the second must follow to close it.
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
    // Qt needs a last row that is not before the first, so a signal that brings nothing new is
    // passed over.
    if (dataset_->fetchedRows() <= rows_)
        return;
    // The range is worked out from the old count, so `rows_` changes only after this call. With
    // 128 rows announced and 256 fetched, it names rows 128 to 255.
    beginInsertRows({}, rows_, dataset_->fetchedRows() - 1);
    rows_ = dataset_->fetchedRows();
    endInsertRows();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    // A cell has no children, so a valid parent has no columns.
    return isOpen() && !parent.isValid() ? dataset_->fieldCount() : 0;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    // A view may still hold an index from before the dataset closed or shrank.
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
    // A null skips the format and falls through to its plain text, so it is not shown as a zero.
    if (const auto format = formats_.find(field.name.toUpper()); format != formats_.end() && !value.isNull())
        return formatted(value.number(), *format);
    // A memo is cut before its blanks and line ends are collapsed, so a huge text costs little and
    // stays on one line.
    return field.type == FieldType::Memo ? value.text().left(200).simplified() : value.text();
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        const QString& name = dataset_->field(section).name;
        // A field without a heading shows its own name.
        return headings_.value(name.toUpper(), name);
    }
    return {};
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && isOpen() && !dataset_->isFullyFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    // Views call this from the event loop, so a failed fetch must be shown here and not thrown.
    // With 128 rows announced it asks for 256 in all; the views learn of them through
    // `announceNewRows`.
    if (canFetchMore(parent))
        ui::guarded([this] { dataset_->fetchUpTo(rows_ + rowsPerFetch); });
}

} // namespace torvi::db

#include "grid/look/LookView.h"

#include <QHeaderView>

namespace torvi::grid {
namespace {

QVariant paint(ui::StoredColour stored, int role)
{
    if (stored == 0)
        return {};
    const QColor colour = ui::fromStored(stored);
    return QBrush(role == Qt::BackgroundRole ? colour : ui::inkOn(colour));
}

bool isColourRole(int role)
{
    return role == Qt::BackgroundRole || role == Qt::ForegroundRole;
}

/// Widths come from the fields' types, so that showing a grid never has to read its rows.
int usualCharacters(const db::Field& field)
{
    constexpr int longText = 30;
    if (field.type == db::FieldType::Timestamp)
        return 18;
    if (field.type == db::FieldType::Text && field.size > 0)
        return std::min(field.size, longText);
    if (field.type == db::FieldType::Text || field.type == db::FieldType::Memo)
        return longText;
    return field.isInteger() ? 7 : 10;
}

} // namespace

class LookView::Model : public db::DatasetModel {
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (isColourRole(role) && knows(index.column()))
            return paint(columns[index.column()].colour, role);
        return DatasetModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && knows(section)) {
            if (role == Qt::DisplayRole)
                return columns[section].title;
            if (isColourRole(role))
                return paint(titleColours.value(columns[section].field), role);
        }
        return DatasetModel::headerData(section, orientation, role);
    }

    bool knows(int column) const { return column >= 0 && column < std::ssize(columns); }

    std::vector<ColumnLook> columns; ///< In the order of the fields.
    QMap<QString, ui::StoredColour> titleColours;
};

LookView::LookView() : LookView(new Model) {}

LookView::LookView(Model* model) : DatasetView(model), model_(model)
{
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(8);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (model_->columnCount() == 0)
            dressed_ = false;
    });
}

ColumnLook LookView::plainColumn(const db::Field& field) const
{
    return {.field = field.name.toUpper(),
            .origin = field.origin().toUpper(),
            .title = field.name,
            .width = usualWidth(field, field.name)};
}

int LookView::usualWidth(const db::Field& field, const QString& title) const
{
    constexpr int padding = 16;
    const QFontMetrics metrics = fontMetrics();
    return padding + std::max(metrics.horizontalAdvance(title),
                              metrics.horizontalAdvance(u'0') * usualCharacters(field));
}

Look LookView::look() const
{
    Look shown;
    for (int position = 0; position < model_->columnCount(); ++position) {
        const int column = horizontalHeader()->logicalIndex(position);
        shown.push_back(model_->knows(column) ? model_->columns[column]
                                              : plainColumn(dataset()->field(column)));
        if (!isColumnHidden(column))
            shown.back().width = columnWidth(column);
    }
    return shown;
}

void LookView::showLook(const Look& look)
{
    const db::Fields& fields = dataset()->fields();
    std::vector<ColumnLook>& columns = model_->columns;
    columns.clear();
    for (const db::Field& field : fields)
        columns.push_back(plainColumn(field));

    QList<int> order;
    for (ColumnLook stored : look) {
        const int column = db::indexOf(fields, stored.field);
        if (column < 0 || order.contains(column))
            continue;
        stored.origin = columns[column].origin;
        if (stored.width <= 0)
            stored.width = usualWidth(fields[column], stored.title);
        columns[column] = stored;
        order << column;
    }
    for (int column = 0; column < std::ssize(columns); ++column) {
        if (!order.contains(column))
            order << column;
    }

    QHeaderView* header = horizontalHeader();
    for (int position = 0; const int column : order) {
        header->moveSection(header->visualIndex(column), position++);
        header->resizeSection(column, columns[column].width);
        header->setSectionHidden(column, !columns[column].visible);
    }
    dressed_ = true;
    selectField(selectedField_);
    viewport()->update();
}

void LookView::colourTitles(const QMap<QString, ui::StoredColour>& colours)
{
    model_->titleColours = colours;
    horizontalHeader()->viewport()->update();
}

void LookView::selectField(const QString& field)
{
    int column = db::indexOf(dataset()->fields(), field);
    for (int position = 0; (column < 0 || isColumnHidden(column)) && position < model_->columnCount();
         ++position)
        column = horizontalHeader()->logicalIndex(position);
    if (column < 0)
        return;
    selectedField_ = dataset()->field(column).name.toUpper();
    if (const QModelIndex cell = model_->index(dataset()->currentRow(), column); cell.isValid()) {
        setCurrentIndex(cell);
        scrollTo(cell);
    }
}

void LookView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    DatasetView::currentChanged(current, previous);
    if (dressed_ && model_->knows(current.column()))
        selectedField_ = model_->columns[current.column()].field;
}

} // namespace torvi::grid

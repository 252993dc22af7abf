#include "query/window/FieldList.h"

#include "platform/ui/Colours.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace torvi::query {
namespace {

enum Column { nameColumn, kindColumn, conditionColumn, columnTotal };

QVariant colourOf(RowKind kind)
{
    switch (kind) {
    case RowKind::Shown:
        return QColor(190, 220, 240);
    case RowKind::StoredShown:
        return QColor(128, 128, 128);
    case RowKind::FirstPartShown:
        return QColor(Qt::cyan);
    case RowKind::LeftJoin:
    case RowKind::RightJoin:
        return QColor(Qt::red);
    case RowKind::Link:
        return QColor(Qt::yellow);
    case RowKind::Chain:
    case RowKind::Lock:
        return QColor(Qt::magenta);
    case RowKind::Hidden:
        break;
    }
    return {};
}

QString textOf(const DefinitionRow& row, int column)
{
    if (column == nameColumn)
        return row.Nome;
    if (column == kindColumn)
        return QString::number(static_cast<int>(row.Mostra));
    const bool isScrambledKey = row.Mostra == RowKind::Lock && row.Condizione != unionMark;
    return isScrambledKey ? QString() : row.Condizione;
}

/// Stops the typing where the condition is full.
class ConditionEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(longestCondition);
        return editor;
    }
};

} // namespace

class FieldList::Model : public QAbstractTableModel {
public:
    Model(Definition& definition, QObject* parent)
        : QAbstractTableModel(parent), definition_(definition), rows_(static_cast<int>(definition.size()))
    {
    }

    void reload()
    {
        if (rows_ == definition_.size())
            return emit dataChanged(index(0, 0), index(rows_ - 1, conditionColumn));
        beginResetModel();
        rows_ = static_cast<int>(definition_.size());
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columnTotal; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList titles = {"Nome", "M", "Condizione"};
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? titles.value(section) : QVariant();
    }

    // The grid may be repainted, under a message, between a change of the definition and its `reload`.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const DefinitionRow row = definition_.value(index.row());
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return textOf(row, index.column());
        if (role == Qt::ForegroundRole && row.Mostra != RowKind::Hidden)
            return ui::inkOn(colourOf(row.Mostra).value<QColor>());
        return role == Qt::BackgroundRole ? colourOf(row.Mostra) : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (index.column() != conditionColumn)
            return Qt::ItemIsEnabled;
        const bool editable = definition_.value(index.row()).isField();
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int) override
    {
        definition_[index.row()].Condizione = value.toString();
        emit dataChanged(index, index);
        return true;
    }

private:
    Definition& definition_;
    int rows_;
};

FieldList::FieldList(Definition& definition) : model_(new Model(definition, this))
{
    setObjectName("DBGrid1");
    setModel(model_);
    setItemDelegateForColumn(conditionColumn, new ConditionEditor(this));
    setSelectionMode(SingleSelection);
    setEditTriggers(AnyKeyPressed | EditKeyPressed | SelectedClicked);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(nameColumn, fontMetrics().horizontalAdvance(u'N') * 26);
    setColumnWidth(kindColumn, fontMetrics().horizontalAdvance(u'M') + 16);
    goTo(0);
}

void FieldList::goTo(qsizetype row)
{
    const int last = model_->rowCount() - 1;
    setCurrentIndex(model_->index(std::min(static_cast<int>(row), last), conditionColumn));
}

void FieldList::post()
{
    if (QLineEdit* typing = editor()) {
        commitData(typing);
        closeEditor(typing, QAbstractItemDelegate::NoHint);
    }
}

void FieldList::continueTyping()
{
    edit(currentIndex());
    if (QLineEdit* typing = editor())
        typing->end(false);
}

void FieldList::reload()
{
    const int row = currentRow();
    model_->reload();
    goTo(std::max(row, 0));
}

void FieldList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid() && current.column() != conditionColumn)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(conditionColumn),
                                          QItemSelectionModel::ClearAndSelect);
}

QLineEdit* FieldList::editor() const
{
    return qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
}

} // namespace torvi::query

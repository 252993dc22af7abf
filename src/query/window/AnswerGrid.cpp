/*
 * Draws a dataset through a Look that it points to but does not own. The model takes titles and
 * number grouping from the look, while applyLook() turns its order, visibility and widths into
 * header settings. What the operator drags in the header flows back into the same Look through
 * storeWidth() and storeOrder(), which then emit lookEdited. display() has to come before
 * goToFirstColumn(), since the look pointer is null until then.
 */
#include "query/window/AnswerGrid.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace torvi::query {
namespace {

constexpr int cellMargins = 14;
/// A text declared wider than this would push every other column off the screen.
constexpr int widestAtFirst = 40;

} // namespace

class AnswerGrid::Model : public db::DatasetModel {
public:
    const Look* look = nullptr;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant plain = DatasetModel::data(index, role);
        if (!plain.isValid())
            return plain;
        const Grouping grouping = groupingOf(index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue((grouping == Grouping::Plain ? Qt::AlignLeft : Qt::AlignRight) |
                                       Qt::AlignVCenter);
        if (grouping == Grouping::Plain)
            return plain;
        return groupedNumber(dataset()->cell(index.row(), index.column()).number(), grouping);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const QVariant name = DatasetModel::headerData(section, orientation, role);
        return name.isValid() && section < std::ssize(*look) ? (*look)[section].title() : name;
    }

private:
    Grouping groupingOf(int field) const
    {
        // A field that is not fractional stays Plain whatever the look says, and so does a column
        // beyond the end of the look.
        const bool applies = field < std::ssize(*look) && dataset()->field(field).isFractional();
        return applies ? (*look)[field].Raggruppa.grouping : Grouping::Plain;
    }
};

AnswerGrid::AnswerGrid() : DatasetView(new Model)
{
    setObjectName("DBGrid2");
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &AnswerGrid::storeWidth);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &AnswerGrid::storeOrder);
}

void AnswerGrid::display(db::Dataset& rows, Look& look, bool fillWidth)
{
    // Header signals raised while the look is being applied are ignored; the old value comes back
    // on every way out.
    const QScopedValueRollback quiet(applying_, true);
    horizontalHeader()->setStretchLastSection(fillWidth);
    // Set before setDataset(), because the model reads the look as soon as the view asks for
    // headers.
    static_cast<Model*>(model())->look = look_ = &look;
    if (dataset() != &rows)
        setDataset(&rows);
    if (rows.fetchedRows() <= 1)
        model()->fetchMore({});
    applyLook();
}

ColumnLook* AnswerGrid::currentColumn() const
{
    if (!look_ || model()->columnCount() == 0)
        return nullptr;
    const int field = currentIndex().column();
    // Without a current cell the column at the left edge counts. logicalIndexAt() gives -1 when no
    // section is there, hence the floor of 0.
    return &(*look_)[field >= 0 ? field : std::max(horizontalHeader()->logicalIndexAt(0), 0)];
}

void AnswerGrid::goToFirstColumn()
{
    if (const Look shown = shownColumns(*look_); !shown.empty())
        setCurrentIndex(model()->index(dataset()->currentRow(), shown.front().NCampo));
}

void AnswerGrid::useFont(const QFont& font)
{
    setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

int AnswerGrid::characterWidth() const
{
    // At least 1, because storeWidth() divides by it.
    return std::max(fontMetrics().horizontalAdvance(u'N'), 1);
}

void AnswerGrid::applyLook()
{
    if (model()->columnCount() != std::ssize(*look_))
        return;
    // The look itself stays in field order, as it is indexed by field number; only this copy is
    // sorted. Placing from left to right leaves the columns already placed where they are: fields
    // 0, 1, 2 with Pos 2, 0, 1 come out as 1, 2, 0.
    Look leftToRight = *look_;
    std::ranges::stable_sort(leftToRight, {}, &ColumnLook::Pos);
    for (int place = 0; const ColumnLook& column : leftToRight) {
        // Only a width still at its default is capped. At 7 pixels a character, a default of 100
        // shows as 40 * 7 + 14 = 294 pixels, while Dim stays 100.
        const bool untouched = column.Dim == defaultWidth(dataset()->field(column.NCampo));
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column.NCampo), place++);
        setColumnHidden(column.NCampo, !column.Vis);
        setColumnWidth(column.NCampo,
                       (untouched ? std::min(column.Dim, widestAtFirst) : column.Dim) * characterWidth() +
                           cellMargins);
    }
    if (!currentIndex().isValid() || isColumnHidden(currentIndex().column()))
        goToFirstColumn();
    viewport()->update();
}

// Only what the operator drags counts: hiding, stretching and resetting resize sections too.
void AnswerGrid::storeWidth(int field, int oldPixels, int pixels)
{
    // A width of 0 on either side means hiding or showing. Otherwise the pixels go back to whole
    // characters, rounded down: 300 pixels at 7 each give 40.
    if (applying_ || !look_ || field >= std::ssize(*look_) || oldPixels == 0 || pixels == 0 ||
        horizontalHeader()->stretchLastSection())
        return;
    (*look_)[field].Dim = std::max((pixels - cellMargins) / characterWidth(), 1);
    emit lookEdited();
}

void AnswerGrid::storeOrder()
{
    // moveSection() in applyLook() lands here too, and storing then would record half-finished
    // orders.
    if (applying_)
        return;
    for (ColumnLook& column : *look_)
        column.Pos = horizontalHeader()->visualIndex(column.NCampo);
    emit lookEdited();
}

} // namespace torvi::query

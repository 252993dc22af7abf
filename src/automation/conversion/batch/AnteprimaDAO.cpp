/*
 * Holds the batch's work orders in memory and presents them to a Qt view as a flat, read-only
 * table. Changes go through the methods here, which notify the view, so the grid follows without
 * being refilled. Barcodes serve as the key for lookups and status changes, and a row's status
 * decides both its text and its colours.
 */
#include "automation/conversion/batch/AnteprimaDAO.h"

#include "platform/Error.h"

#include <QColor>

namespace torvi {
namespace {

// The order must match `cellsOf`, which fills the cells by the same positions; the length also
// sets the column count.
constexpr const char* titles[] = {"Barcode",     "Status",          "Già elab.", "Articolo",
                                  "Descrizione", "Tag alternativo", "Modello",   "Sub-directory"};

struct StatusLook {
    const char* text;
    std::optional<Qt::GlobalColor> background; ///< The view's own, when none.
};

const StatusLook& lookOf(TAnteprimaDati::State status)
{
    // Indexed by the value of the status, so the order must follow the enum: `Errore` is 3 and
    // gives the red entry.
    static constexpr StatusLook looks[] = {
        {"", std::nullopt}, {"Avviso", Qt::yellow}, {"Elaborato", Qt::green}, {"Errore", Qt::red}};
    return looks[static_cast<int>(status)];
}

QStringList cellsOf(const TAnteprimaDati& row)
{
    return {row.Barcode,
            lookOf(row.Status).text,
            row.GiaElaborata ? "SI" : "NO",
            row.Articolo,
            row.Descrizione,
            row.TagAlternativo,
            row.Modello,
            row.SubDir};
}

} // namespace

bool TAnteprimaDAO::contains(const QString& barcode) const
{
    return std::ranges::find(rows_, barcode, &TAnteprimaDati::Barcode) != rows_.end();
}

void TAnteprimaDAO::append(TAnteprimaDati row)
{
    // The view needs the new row's position before the vector grows: with three rows, the
    // insertion is announced as row 3 to row 3.
    beginInsertRows({}, rowCount(), rowCount());
    rows_.push_back(std::move(row));
    endInsertRows();
}

void TAnteprimaDAO::remove(int row)
{
    // Also catches the -1 that an invalid index gives when the grid has no current row.
    if (row < 0 || row >= rowCount())
        throw Error("Nessun record selezionato");
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void TAnteprimaDAO::clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void TAnteprimaDAO::setStatus(const QString& barcode, TAnteprimaDati::State status)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (rows_[row].Barcode == barcode) {
            rows_[row].Status = status;
            // The whole row is announced, because the status colours every cell and not just its
            // own column. A barcode that is not listed changes nothing.
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        }
    }
}

int TAnteprimaDAO::rowCount(const QModelIndex& parent) const
{
    // The rows have no children, so a valid parent has none to offer.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TAnteprimaDAO::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::size(titles));
}

QVariant TAnteprimaDAO::data(const QModelIndex& index, int role) const
{
    const TAnteprimaDati& row = rows_[index.row()];
    const auto background = lookOf(row.Status).background;
    switch (role) {
    case Qt::DisplayRole:
        return cellsOf(row)[index.column()];
    case Qt::BackgroundRole:
        // An empty variant leaves the colour to the view, and the delegate of the grid tests for
        // it.
        return background ? QColor(*background) : QVariant();
    case Qt::ForegroundRole:
        return background ? QColor(Qt::black) : QVariant();
    default:
        return {};
    }
}

QVariant TAnteprimaDAO::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QString(titles[section]) : QVariant();
}

} // namespace torvi

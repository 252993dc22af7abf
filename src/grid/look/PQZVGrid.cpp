#include "grid/look/PQZVGrid.h"

#include "platform/ui/Actions.h"

#include <QColorDialog>
#include <QHeaderView>

namespace torvi {
namespace {

enum Column { NomeCampo, NomeColonna, ColoreColonna, Visibile };

QTableWidgetItem* cell(const QString& text, Qt::ItemFlags abilities)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | abilities);
    return item;
}

} // namespace

TPQZVGridForm::TPQZVGridForm(QWidget* owner) : Dialog(owner, "Personalizzazione Griglia")
{
    constexpr int largestFont = 10;
    QFont capped = owner->font();
    if (capped.pointSize() > largestFont)
        capped.setPointSize(largestFont);
    setFont(capped);

    DBGrid1->setColumnCount(Visibile + 1);
    DBGrid1->setHorizontalHeaderLabels({"NomeCampo", "NomeColonna", "ColoreColonna", "Visibile"});
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->horizontalHeader()->setSectionResizeMode(NomeColonna, QHeaderView::Stretch);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setTabKeyNavigation(false);

    QPushButton* pick = ui::button("SpeedButton1", "Cambia Colore");
    QPushButton* clear = ui::button("ButtonColoreDefault", "Colore Default");
    QPushButton* close = ui::button("ButtonChiudi", "Ch&iudi", QStyle::SP_DialogSaveButton);
    ui::onClick(pick, [this] { SpeedButton1Click(); });
    ui::onClick(clear, [this] { ButtonColoreDefaultClick(); });
    ui::onClick(close, [this] { ButtonChiudiClick(); });
    setLayout(ui::row({ui::grow(DBGrid1), ui::column({pick, clear, ButtonAspettoBase, ButtonAcqAspettoDa,
                                                      ui::stretch, close})}));
    DBGrid1->setFocus();
    resize(697, 416);
    ui::centreOnScreen(this);
}

void TPQZVGridForm::CaricaGriglia(const grid::Look& look)
{
    look_ = look;
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(static_cast<int>(look.size()));
    for (int row = 0; const grid::ColumnLook& column : look) {
        DBGrid1->setItem(row, NomeCampo, cell(column.field, Qt::ItemIsSelectable));
        DBGrid1->setItem(row, NomeColonna, cell(column.title, Qt::ItemIsSelectable | Qt::ItemIsEditable));
        // Never selected, so that the highlight does not cover the colour.
        DBGrid1->setItem(row, ColoreColonna, cell({}, {}));
        DBGrid1->setItem(row, Visibile, cell({}, Qt::ItemIsSelectable | Qt::ItemIsUserCheckable));
        DBGrid1->item(row, Visibile)->setCheckState(column.visible ? Qt::Checked : Qt::Unchecked);
        setColour(row++, column.colour);
    }
    DBGrid1->setCurrentCell(0, NomeColonna);
}

grid::Look TPQZVGridForm::editedLook() const
{
    grid::Look look = look_;
    for (int row = 0; grid::ColumnLook & column : look) {
        column.title = DBGrid1->item(row, NomeColonna)->text();
        column.visible = DBGrid1->item(row++, Visibile)->checkState() == Qt::Checked;
    }
    return look;
}

void TPQZVGridForm::setColour(int row, ui::StoredColour colour)
{
    look_[row].colour = colour;
    DBGrid1->item(row, ColoreColonna)->setBackground(colour == 0 ? QBrush() : ui::fromStored(colour));
}

void TPQZVGridForm::SpeedButton1Click()
{
    const int row = DBGrid1->currentRow();
    if (row < 0)
        return;
    const ui::StoredColour colour = look_[row].colour;
    QColorDialog picker(colour == 0 ? palette().color(QPalette::Base) : ui::fromStored(colour), this);
    picker.setObjectName("ColorDialog1");
    if (picker.exec() == Accepted)
        setColour(row, ui::toStored(picker.selectedColor()));
}

void TPQZVGridForm::ButtonColoreDefaultClick()
{
    if (DBGrid1->currentRow() >= 0)
        setColour(DBGrid1->currentRow(), 0);
}

void TPQZVGridForm::ButtonChiudiClick()
{
    DBGrid1->setCurrentItem(nullptr); // takes the title that is still being typed
    accept();
}

} // namespace torvi

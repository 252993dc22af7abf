/*
 * Lets the operator build a sort key and a set of totalled columns by moving names between two
 * pairs of lists. The lists are the working state: fill loads them from the look's codes, and a
 * double click moves a name within its pair. Only an Ok answer reads them back into the look, so
 * leaving with Cancel changes nothing. Columns are found again by name, and the order of ListBox2
 * is the order of the key.
 */
#include "query/dialogs/OrdETot.h"

#include "platform/ui/Actions.h"

namespace torvi::query {
namespace {

/// From 1; 0 when the list lacks it.
int placeIn(const QListWidget* list, const QString& name)
{
    const auto found = list->findItems(name, Qt::MatchExactly);
    // Rows count from 0 and key positions from 1, so a name on the second row gives 1 + 1 = 2.
    return found.isEmpty() ? 0 : list->row(found.first()) + 1;
}

} // namespace

TOrdETotForm::TOrdETotForm(QWidget* owner, const db::Fields& fields, Look& look)
    : InputDialog(owner, "Ordinamento e Totali"), look_(look)
{
    fill(fields);
    for (const auto& [one, other] : {std::pair{ListBox1, ListBox2}, {ListBox3, ListBox4}}) {
        moveOnDoubleClick(one, other);
        moveOnDoubleClick(other, one);
    }
    setLayout(ui::column({
        ui::grow(ui::row({ui::column({"Campi disponibili:", ListBox1}), ui::column({"Chiave:", ListBox2})})),
        RadioGroup1,
        ui::grow(ui::row(
            {ui::column({"Campi numerici:", ListBox3}), ui::column({"Campi con totali:", ListBox4})})),
        ui::row({"Un doppio clic sposta il campo.", ui::stretch,
                 answerButton("ButtonAggiorna", "&Aggiorna", ui::Answer::Ok),
                 answerButton("ButtonChiudi", "Ch&iudi", ui::Answer::Cancel)}),
    }));
}

void TOrdETotForm::fill(const db::Fields& fields)
{
    const Look key = sortKeyOf(look_);
    for (const ColumnLook& column : key)
        ListBox2->addItem(column.NomeCampo);
    RadioGroup1->setIndex(isDescending(look_) ? 1 : 0);

    for (const ColumnLook& column : look_) {
        const db::Field& field = fields[column.NCampo];
        // A column of the key is already in ListBox2, and a blob is not offered for sorting.
        if (column.Raggruppa.keyPosition == 0 && !field.isBlob())
            ListBox1->addItem(column.NomeCampo);
        if (column.Raggruppa.total)
            ListBox4->addItem(column.NomeCampo);
        else if (field.isNumber())
            ListBox3->addItem(column.NomeCampo);
    }
}

void TOrdETotForm::moveOnDoubleClick(QListWidget* from, QListWidget* to)
{
    ui::onAction(from, &QListWidget::itemDoubleClicked, this, [=, this](QListWidgetItem* item) {
        // Only moves into the key are limited. ColumnCode::fromStored reads a position above
        // longestSortKey as 0, so a longer key would not survive being stored.
        if (to == ListBox2 && to->count() >= longestSortKey)
            return ui::showMessage("Attenzione: Troppi campi in Chiave di ordinamento");
        // takeItem gives up the item without deleting it, and addItem passes it to the other list,
        // at its end.
        to->addItem(from->takeItem(from->row(item)));
    });
}

bool TOrdETotForm::mayClose(ui::Answer answer)
{
    if (answer == ui::Answer::Ok) {
        for (ColumnLook& column : look_)
            AggiornaRaggruppa(column);
    }
    return true;
}

void TOrdETotForm::AggiornaRaggruppa(ColumnLook& column) const
{
    ColumnCode& code = column.Raggruppa;
    code.keyPosition = placeIn(ListBox2, column.NomeCampo);
    // All columns of the key get the same direction; one outside it is never descending.
    code.descending = code.keyPosition > 0 && RadioGroup1->index() == 1;
    code.total = placeIn(ListBox4, column.NomeCampo) > 0;
}

} // namespace torvi::query

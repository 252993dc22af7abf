/*
 * Fills a list or a combo box from which the operator picks one entry, to be read back by the
 * caller. For joins the combo box follows the order of joins_, so the index of an entry also finds
 * its join.
 */
#include "query/dialogs/TablePickers.h"

namespace torvi::query {

TListTabForm::TListTabForm(QWidget* owner, const QStringList& tables) : InputDialog(owner, "Elenco tabelle")
{
    ListBox1->addItems(tables);
    // Ok without any further choice takes the first table.
    ListBox1->setCurrentRow(0);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    setLayout(
        ui::column({ListBox1, ui::row({ui::stretch, answerButton("ButtonApri", "Apri", ui::Answer::Ok),
                                       answerButton("ButtonAnnulla", "Annulla", ui::Answer::Cancel)})}));
    resize(340, 480);
}

TEliminaForm::TEliminaForm(QWidget* owner, const Definition& definition)
    : InputDialog(owner, "Elimina tabella collegata"), joins_(joinsOf(definition))
{
    for (const Join& each : joins_)
        EditNomeTabella->addItem(each.header);
    layOut(ui::form({{"Tabella da eliminare:", EditNomeTabella}}));
}

std::optional<Join> TEliminaForm::join() const
{
    const int index = EditNomeTabella->currentIndex();
    // An empty combo box has index -1, which gives no join.
    return index < 0 ? std::nullopt : std::optional(joins_[index]);
}

} // namespace torvi::query

#include "query/dialogs/IBCamVis.h"

#include "platform/ui/Actions.h"
#include "query/definition/Joins.h"

namespace torvi::query {

using Mark = MarkList::Mark;

TIBCamVisForm::TIBCamVisForm(QWidget* owner, Definition& definition, const TIBFQuerForm& engine,
                             const QString& company)
    : InputDialog(owner, companyCaption("Elaborazione Campi Visibili", company)), definition_(definition),
      engine_(engine)
{
    DBGrid1->append({engine.TabPrincipale, {}}, Mark::Off);
    for (const Join& join : joinsOf(definition))
        DBGrid1->append({join.table, join.letter}, Mark::Off);

    QPushButton* showFields = ui::button("ButtonMostraCampi", "&Mostra campi");
    QPushButton* listAll = ui::button("ButtonTuttoVis", "Rendi tutto vis.");
    QPushButton* listNone = ui::button("ButtonTuttoInvis", "Rendi tutto invis.");
    ui::onClick(showFields, [this] { ButtonMostraCampiClick(); });
    ui::onClick(listAll, [this] { DBGrid2->changeAll(Mark::Off, Mark::On); });
    ui::onClick(listNone, [this] { DBGrid2->changeAll(Mark::On, Mark::Off); });

    PanelTabelle = ui::panel(
        "PanelTabelle",
        ui::row({ui::stretch, showFields, answerButton("ButtonChiudi", "Ch&iudi", ui::Answer::Cancel)}));
    PanelCampi = ui::panel(
        "PanelCampi",
        ui::column({"CAMPI TABELLE SELEZIONATE:", DBGrid2,
                    ui::row({listAll, listNone, ui::stretch,
                             answerButton("ButtonAggiorna", "Aggiorna e chiudi", ui::Answer::Ok),
                             answerButton("ButtonAnnulla", "Annulla e chiudi", ui::Answer::Cancel)})}));
    setLayout(ui::column(
        {"Doppio clic o F3 per selezionare.", ui::grow(DBGrid1), PanelTabelle, ui::grow(PanelCampi, 4)}));
    PanelCampi->hide();
    resize(420, 300);
}

void TIBCamVisForm::ButtonMostraCampiClick()
{
    if (DBGrid1->marked().isEmpty())
        return ui::showMessage("Selezionare almeno una tabella per proseguire");
    choices_.clear();
    DBGrid2->clear();
    for (int row = 0; row < DBGrid1->topLevelItemCount(); ++row) {
        if (DBGrid1->markAt(row) == Mark::On)
            listFields(DBGrid1->topLevelItem(row)->text(0), DBGrid1->topLevelItem(row)->text(1));
    }
    PanelTabelle->hide();
    PanelCampi->show();
    DBGrid2->setFocus();
    DBGrid1->setEnabled(false);
    resize(640, 560);
    ui::centreOnScreen(this);
}

void TIBCamVisForm::listFields(const QString& table, const QString& letter)
{
    choices_.push_back(listingOf(definition_, letter, engine_.fieldsOf(table)));
    DBGrid2->append({letter.isEmpty() ? table : table + " = " + letter}, Mark::Heading);
    for (const FieldChoice& field : choices_.back().fields)
        DBGrid2->append({field.NomeCampo}, static_cast<Mark>(field.Selezione));
}

bool TIBCamVisForm::mayClose(ui::Answer answer)
{
    if (answer != ui::Answer::Ok)
        return true;
    int row = 0;
    for (TableChoice& choice : choices_) {
        ++row; // its heading
        for (FieldChoice& field : choice.fields)
            field.Selezione = static_cast<Listing>(DBGrid2->markAt(row++));
        definition_ = withListing(definition_, choice);
    }
    return !choices_.empty();
}

} // namespace torvi::query

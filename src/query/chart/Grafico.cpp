/*
 * Lets the operator describe a chart of a dataset and opens it in a window of its own. Choosing
 * the x field refills the list of y fields, and a new choice of either drops the further value
 * fields. Whether there are further fields decides which group of chart types can be used. A
 * second panel replaces the chart settings while further fields are being picked. The last step
 * checks the choices and hands them to showChart as one request.
 */
#include "query/chart/Grafico.h"

#include "platform/ui/Actions.h"
#include "query/print/ChartWindow.h"

namespace torvi::query {
namespace {

// Keeps the order of the types, because ButtonVisualizzaClick uses the index of the chosen radio
// button as an index into the same list.
QStringList captionsOf(std::span<const ChartType> types)
{
    QStringList captions;
    for (const ChartType& type : types)
        captions << type.caption;
    return captions;
}

// The button's name comes from the edit's, so EditTitolo gets ButtonTitolo; objectName returns a
// copy, so the edit keeps its own name. The minimum width is measured on one fixed caption, so
// shorter captions do not make narrower buttons.
std::pair<ui::Item, ui::Item> withFocusButton(const QString& caption, QLineEdit* edit)
{
    QPushButton* button = ui::focusButton(edit->objectName().replace("Edit", "Button"), caption, edit);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance("Descrizione asse x") + 24);
    return {button, edit};
}

} // namespace

TGraficoForm::TGraficoForm(QWidget* owner, db::Dataset& answer, QueryOptions options)
    : Dialog(owner, "Elaborazione grafici"), answer_(answer), options_(std::move(options)),
      RadioGroup1(
          new ui::RadioGroup("RadioGroup1", "Tipo grafico (valori x/y)", captionsOf(singleSeriesTypes()))),
      RadioGroup2(new ui::RadioGroup("RadioGroup2", "Tipo grafico (valori x/y/z)",
                                     captionsOf(multipleSeriesTypes()), 2)),
      RadioGroup3(new ui::RadioGroup("RadioGroup3", "Orientamento", {"Orizzontale", "Verticale"})),
      RadioGroup4(new ui::RadioGroup("RadioGroup4", "Ordinamento", {"Ordina", "Originale"}))
{
    for (const db::Field& field : answer_.fields()) {
        if (!field.isBlob() && field.type != db::FieldType::Boolean)
            EditDescrizione1->addItem(field.name);
    }
    // A combo box selects the first item added to it, which hasBothFields would take for a choice.
    EditDescrizione1->setCurrentIndex(-1);
    RadioGroup3->setIndex(0);
    RadioGroup4->setIndex(0);
    arrange();
    setFurtherFields({});
    showChooser(false);

    // The activated signal follows the operator's choices, not changes made by code, so a handler
    // that changes a box must itself call whatever depends on it.
    ui::onAction(EditDescrizione1, &QComboBox::activated, this, [this] { EditDescrizione1Change(); });
    ui::onAction(EditValore, &QComboBox::activated, this, [this] { EditValoreChange(); });
    ui::onClick(ButtonCampiValoriAggiuntivi, [this] { ButtonCampiValoriAggiuntiviClick(); });
    ui::onClick(ButtonOK, [this] { ButtonOKClick(); });
    // Cancelling leaves furtherFields_ as it was, since the marks in ListBox2 are read only on OK.
    ui::onClick(ButtonCancel, [this] { showChooser(false); });
    ui::onClick(ButtonVisualizza, [this] { ButtonVisualizzaClick(); });
}

void TGraficoForm::arrange()
{
    ListBox1->setSelectionMode(QListWidget::NoSelection);
    ListBox1->setFixedHeight(65);
    ListBox2->setSelectionMode(QListWidget::MultiSelection);
    PanelGrafico =
        ui::panel("PanelGrafico",
                  ui::column({
                      ui::form({withFocusButton("&Titolo grafico", EditTitolo),
                                withFocusButton("Descrizione asse &x", EditDescrAsseX),
                                withFocusButton("Descrizione asse &y", EditDescrAsseY),
                                withFocusButton("Descrizione asse &z", EditDescrAsseZ)}),
                      ui::grow(ui::row({RadioGroup1, RadioGroup2, ui::column({RadioGroup3, RadioGroup4})})),
                      ui::row({ui::stretch, ButtonVisualizza,
                               answerButton("ButtonChiudi", "Ch&iudi", ui::Answer::Cancel)}),
                  }));
    PanelScelta = ui::panel("PanelScelta",
                            ui::column({ui::grow(ListBox2), ui::row({ui::stretch, ButtonOK, ButtonCancel})}));
    setLayout(ui::column({
        ui::row({ui::grow(ui::form({{"Campo descrizione asse x:", EditDescrizione1},
                                    {"Campo valori asse y:", EditValore}})),
                 ui::column({ButtonCampiValoriAggiuntivi, ListBox1})}),
        ui::grow(PanelGrafico),
        ui::grow(PanelScelta),
    }));
}

// With the numeric fields ANNO, IMPORTO and PEZZI, choosing ANNO for x leaves IMPORTO and PEZZI
// for y.
void TGraficoForm::EditDescrizione1Change()
{
    EditValore->clear();
    for (const db::Field& field : answer_.fields()) {
        if (field.isNumber() && field.name != EditDescrizione1->currentText())
            EditValore->addItem(field.name);
    }
    EditValore->setCurrentIndex(-1);
    EditDescrAsseX->setText(EditDescrizione1->currentText());
    EditValoreChange();
}

void TGraficoForm::EditValoreChange()
{
    EditDescrAsseY->setText(EditValore->currentText());
    // The old further fields may include the new y field, which would then be drawn twice.
    setFurtherFields({});
}

void TGraficoForm::setFurtherFields(const QStringList& names)
{
    furtherFields_ = names;
    ListBox1->clear();
    ListBox1->addItems(names);
    // One group is usable at a time and the other loses its choice. The usable one keeps its own,
    // so going from two further fields to three does not lose the chart type.
    RadioGroup1->setEnabled(names.isEmpty());
    RadioGroup2->setEnabled(!names.isEmpty());
    (names.isEmpty() ? RadioGroup2 : RadioGroup1)->setIndex(-1);
}

void TGraficoForm::showChooser(bool choosing)
{
    PanelGrafico->setVisible(!choosing);
    PanelScelta->setVisible(choosing);
    // ListBox2 is filled from the current choice of fields, which must therefore not change while
    // the chooser is shown.
    EditDescrizione1->setEnabled(!choosing);
    EditValore->setEnabled(!choosing);
}

void TGraficoForm::ButtonCampiValoriAggiuntiviClick()
{
    if (!hasBothFields())
        return ui::showMessage("Impostare prima i Campi relativi alle coordinate X e Y");
    ListBox2->clear();
    for (int index = 0; index < EditValore->count(); ++index) {
        if (index != EditValore->currentIndex())
            ListBox2->addItem(EditValore->itemText(index));
    }
    showChooser(true);
    ListBox2->setFocus();
}

// Takes the marked fields in list order, not in the order of clicking. With none marked, the chart
// goes back to a single series.
void TGraficoForm::ButtonOKClick()
{
    QStringList chosen;
    for (int row = 0; row < ListBox2->count(); ++row) {
        if (ListBox2->item(row)->isSelected())
            chosen << ListBox2->item(row)->text();
    }
    setFurtherFields(chosen);
    showChooser(false);
}

void TGraficoForm::ButtonVisualizzaClick()
{
    if (!hasBothFields())
        return ui::showMessage("Dati non sufficienti per la creazione del grafico!\rVerificare e correggere");
    const bool single = furtherFields_.isEmpty();
    const int chosen = (single ? RadioGroup1 : RadioGroup2)->index();
    if (chosen < 0)
        return ui::showMessage("Selezionare il tipo grafico da visualizzare!");

    const ChartType& type = (single ? singleSeriesTypes() : multipleSeriesTypes())[chosen];
    const ui::Busy busy(this);
    // The y field leads the values: IMPORTO with PEZZI added gives IMPORTO, PEZZI. Index 1 is the
    // second caption of its group, Originale or Verticale.
    showChart(this, answer_, options_,
              {.labelField = EditDescrizione1->currentText(),
               .valueFields = QStringList{EditValore->currentText()} + furtherFields_,
               .keepOrder = RadioGroup4->index() == 1,
               .templateName = RadioGroup3->index() == 1 ? type.verticalTemplate : type.horizontalTemplate,
               .texts = {EditTitolo->text(), EditDescrAsseX->text(), EditDescrAsseY->text(),
                         EditDescrAsseZ->text()}});
}

// A modal window blocks every window but its own children, so the charts pass to the next one up.
bool TGraficoForm::mayClose(ui::Answer)
{
    for (QWidget* chart : findChildren<ChartWindow*>()) {
        const QRect place = chart->geometry();
        const bool open = chart->isVisible();
        // setParent hides the window and can move it, so place and visibility are saved before and
        // restored after. Passing the flags keeps the chart a window instead of embedding it in
        // the new parent.
        chart->setParent(parentWidget(), chart->windowFlags());
        chart->setGeometry(place);
        chart->setVisible(open);
    }
    return true;
}

} // namespace torvi::query

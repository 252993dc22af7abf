#include "query/dialogs/FormulaDialogs.h"

#include "platform/ui/Actions.h"
#include "query/definition/ConditionTexts.h"
#include "query/definition/SqlWords.h"

namespace torvi::query {
namespace {

const QStringList dateParts = {"Anno", "Mese"};

QGroupBox* formulaHelp()
{
    return ui::group("Operatori e funzioni",
                     ui::column({
                         ui::form({{"fra numeri:", "x+y, x-y, x/y, x*y"},
                                   {"fra date:", "x+n, x-n"},
                                   {"fra stringhe:", "x+y"},
                                   {"Funzioni:", "SUM, COUNT, MIN, MAX, AVG, SUMNOGROUP, SOMMAPROG, UPPER()"},
                                   {"Funzioni procedurali:*", "SUMNOGROUP, SOMMAPROG, INTEROQZV"}}),
                         "* Stanno da sole nella formula e si applicano a un campo selezionato.",
                         "Parametri SOMMAPROG: (CampoDaSommare,CampoOrdinamento1,..CampoOrdinamentoN)",
                     }));
}

} // namespace

TFormuleForm::TFormuleForm(QWidget* owner, const QStringList& fields, const QString& current)
    : InputDialog(owner, "Inserisci Formule")
{
    EditNomiCampi->setEditable(true);
    EditNomiCampi->addItems(fields);
    EditNomiCampi->setCurrentText(current);
    QPushButton* add = ui::button("ButtonAggiungiCampo", "Aggiungi campo alla formula");
    ui::onClick(add, [this] {
        const QString name = EditNomiCampi->currentText();
        EditFormula->setText(EditFormula->text() +
                             (EditNomiCampi->findText(name) < 0 ? name : sqlName(name)));
        EditFormula->setFocus();
    });
    layOut(ui::column({ui::form({{"Campo:", ui::row({ui::grow(EditNomiCampi), add})},
                                 {"Formula:", EditFormula},
                                 {"Nome campo risposta:", EditNomeCampoRisposta}}),
                       formulaHelp()}));
    EditFormula->setFocus();
}

QString TFormuleForm::condition() const
{
    return formulaCondition(EditFormula->text(), EditNomeCampoRisposta->text());
}

void TFormuleForm::done(int result)
{
    if (result == static_cast<int>(ui::Answer::Ok) && EditFormula->text().isEmpty()) {
        ui::showMessage("Formula non impostata!");
        result = static_cast<int>(ui::Answer::Cancel);
    }
    InputDialog::done(result);
}

TRaggMesiForm::TRaggMesiForm(QWidget* owner, const QStringList& dateFields)
    : InputDialog(owner, "Estrazione anni e mesi"),
      RadioGroup1(new ui::RadioGroup("RadioGroup1", "Dato da estrarre", dateParts, 2))
{
    EditNomiCampi->addItems(dateFields);
    RadioGroup1->onChoice([this] {
        if (EditNomeCampoRisposta->text().isEmpty())
            EditNomeCampoRisposta->setText(dateParts[RadioGroup1->index()]);
    });
    layOut(ui::column({
        ui::form(
            {{ui::focusButton("ButtonAggiungiCampo", "Selezione campo data", EditNomiCampi), EditNomiCampi}}),
        RadioGroup1,
        ui::form({{"Nome campo risposta:", EditNomeCampoRisposta}}),
    }));
}

QString TRaggMesiForm::condition() const
{
    return extractCondition(RadioGroup1->index() == 0 ? "YEAR" : "MONTH", EditNomiCampi->currentText(),
                            EditNomeCampoRisposta->text());
}

bool TRaggMesiForm::mayClose(ui::Answer answer)
{
    if (answer != ui::Answer::Ok)
        return true;
    if (EditNomiCampi->currentText().isEmpty())
        return refuse("Selezionare un campo data!");
    if (RadioGroup1->index() < 0)
        return refuse("Selezionare il dato da estrarre!");
    return !EditNomeCampoRisposta->text().isEmpty() || refuse("Impostare il nome del campo di risposta!");
}

TCalcSommaForm::TCalcSommaForm(QWidget* owner, const db::Fields& fields)
    : InputDialog(owner, "Inserimento somma")
{
    QStringList names;
    for (const db::Field& each : fields) {
        if (each.isNumber())
            names << each.name;
    }
    names.sort();
    ComboCampo->addItems(names);
    ComboCampo->setCurrentIndex(-1);
    layOut(ui::column({note("Le somme seguono il raggruppamento corrente: una somma per ogni combinazione di "
                            "valori dei campi evidenziati."),
                       ui::form({{ui::focusButton("ButtonCampo", "Campo Da Sommare", ComboCampo), ComboCampo},
                                 {ui::focusButton("ButtonSomma", "Titolo Somma", EditSomma), EditSomma}})}),
           "ButtonOk", "ButtonCancel");
}

QString TCalcSommaForm::condition() const
{
    return groupedSumCondition(field(), EditSomma->text());
}

bool TCalcSommaForm::mayClose(ui::Answer answer)
{
    return answer != ui::Answer::Ok || (!field().isEmpty() && !EditSomma->text().isEmpty());
}

} // namespace torvi::query

#pragma once

#include "platform/data/Field.h"
#include "platform/ui/RadioGroup.h"
#include "query/dialogs/InputDialog.h"

/// The dialogs that define a computed column. Each gives the condition text that stands for it.
namespace torvi::query {

/// An empty formula closes it as Cancel would.
class TFormuleForm : public InputDialog {
public:
    TFormuleForm(QWidget* owner, const QStringList& fields, const QString& current);

    QString condition() const;

    void done(int result) override;

private:
    QComboBox* EditNomiCampi = ui::named<QComboBox>("EditNomiCampi");
    QLineEdit* EditFormula = ui::named<QLineEdit>("EditFormula");
    QLineEdit* EditNomeCampoRisposta = ui::named<QLineEdit>("EditNomeCampoRisposta");
};

/// The year or the month of a date.
class TRaggMesiForm : public InputDialog {
public:
    TRaggMesiForm(QWidget* owner, const QStringList& dateFields);

    QString condition() const;

private:
    bool mayClose(ui::Answer answer) override;

    QComboBox* EditNomiCampi = ui::named<QComboBox>("EditNomiCampi");
    ui::RadioGroup* RadioGroup1;
    QLineEdit* EditNomeCampoRisposta = ui::named<QLineEdit>("EditNomeCampoRisposta");
};

/// The sum of one of the main table's numeric fields.
class TCalcSommaForm : public InputDialog {
public:
    TCalcSommaForm(QWidget* owner, const db::Fields& fields);

    QString field() const { return ComboCampo->currentText(); }
    QString condition() const;

private:
    bool mayClose(ui::Answer answer) override;

    QComboBox* ComboCampo = ui::named<QComboBox>("ComboCampo");
    QLineEdit* EditSomma = ui::named<QLineEdit>("EditSomma", "Tot");
};

} // namespace torvi::query

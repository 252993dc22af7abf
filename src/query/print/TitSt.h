#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/RadioGroup.h"
#include "query/print/PrintOptions.h"

namespace torvi::query {

/// The print options of the query window. OK stores them.
class TTitStForm : public ui::Dialog {
public:
    /// `answerFont` is the one that the operator chose for the grid, which the advanced print takes too.
    TTitStForm(QWidget* owner, const QString& title, QString company, QString reportFolder,
               const std::optional<QFont>& answerFont);

    /// As the controls now stand.
    PrintOptions options() const;
    QString title() const { return EditTitolo->text(); }
    bool numbersPages() const { return CheckNumeraPagine->isChecked(); }
    const QFont& printFont() const { return printFont_; }

    /// Called when a choice changes that a generated project holds.
    std::function<void()> CambiamentoOpzioni;
    QPushButton* const ButtonEditReport = ui::button("ButtonEditReport", "Edita report");

private:
    bool mayClose(ui::Answer answer) override;
    void arrange();
    void load();
    PrintKind kind() const { return static_cast<PrintKind>(RadioGroup1->index()); }
    void RadioGroup1Click();
    void ButtonSfogliaClick();
    void ButtonFontStampaClick();

    QString company_;
    QString reportFolder_;
    QFont advancedFont_;
    QFont printFont_{"Arial", 10};

    QLineEdit* EditTitolo = ui::named<QLineEdit>("EditTitolo");
    QLineEdit* EditNoteDefault = ui::named<QLineEdit>("EditNoteDefault");
    ui::RadioGroup* RadioGroup1;
    ui::RadioGroup* RadioGroup2;
    QCheckBox* CheckNumeraPagine = ui::named<QCheckBox>("CheckNumeraPagine", "Numera pagine");
    QCheckBox* CheckStampaMemoEstesi =
        ui::named<QCheckBox>("CheckStampaMemoEstesi", "Stampa campi memo estesi");
    QLabel* LabelNumeroRighe = ui::label("LabelNumeroRighe", "Numero righe per pagina:");
    QLineEdit* EditNumeroRigheStQuery = ui::named<QLineEdit>("EditNumeroRigheStQuery");
    QLineEdit* EditNomeReport = ui::named<QLineEdit>("EditNomeReport");
    QPushButton* ButtonSfoglia = ui::button("ButtonSfoglia", "Sfoglia", QStyle::SP_DirOpenIcon);
    QPushButton* ButtonFontStampa = ui::button("ButtonFontStampa", "Font");
};

/// The report of that name in the folder. Throws for a name that would lead out of it.
QString reportPath(const QString& reportFolder, const QString& name, const QString& extension);

} // namespace torvi::query

#pragma once

#include "platform/ui/RadioGroup.h"
#include "query/definition/Joins.h"
#include "query/dialogs/InputDialog.h"
#include "query/dialogs/MarkList.h"
#include "query/engine/IBFQuer.h"

namespace torvi::query {

/// The join editor: "Riporta" appends the chosen table, its links and its fields to the definition.
class TIBAggForm : public InputDialog {
public:
    TIBAggForm(QWidget* owner, Definition& definition, const TIBFQuerForm& engine, const QString& company);

private:
    QWidget* joinPanel();
    void ButtonNomeTabellaClick();
    void EditNomeTabellaChange();
    void confirmTable();
    QString typedTable() const;
    bool isPresent(const QString& table) const;
    void showJoinOn(const QString& table);
    void ButtonAggiungiAllaTabClick();
    void ButtonAzzeraClick();
    bool mayClose(ui::Answer answer) override;

    Definition& definition_;
    const TIBFQuerForm& engine_;
    const QStringList tables_;
    NewJoin join_;

    QLineEdit* EditNomeTabella = ui::named<QLineEdit>("EditNomeTabella");
    QComboBox* EditNomeCampiTabPrincipale = ui::named<QComboBox>("EditNomeCampiTabPrincipale");
    QComboBox* EditNomeCampiTabCollegata = ui::named<QComboBox>("EditNomeCampiTabCollegata");
    QTreeWidget* DBGrid1 = ui::named<QTreeWidget>("DBGrid1");
    MarkList* DBGrid2 = new MarkList("DBGrid2", {"NomeCampo", "M"});
    ui::RadioGroup* RadioModalitaJoin = new ui::RadioGroup(
        "RadioModalitaJoin", "Modalità", {"Left", "Right (con buchi)", "Left (con condizioni prima)"});
    QPushButton* ButtonRiporta = answerButton("ButtonRiporta", "&Riporta", ui::Answer::Ok);
    QPushButton* ButtonAnnulla = ui::button("ButtonAnnulla", "&Annulla");
    QWidget* PanelJoin = nullptr;
};

} // namespace torvi::query

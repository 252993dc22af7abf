#pragma once

#include "query/definition/VisibleFields.h"
#include "query/dialogs/InputDialog.h"
#include "query/dialogs/MarkList.h"
#include "query/engine/IBFQuer.h"

namespace torvi::query {

/// Chooses, table by table, the fields that the definition lists, and rewrites it when that is confirmed.
class TIBCamVisForm : public InputDialog {
public:
    TIBCamVisForm(QWidget* owner, Definition& definition, const TIBFQuerForm& engine, const QString& company);

private:
    void ButtonMostraCampiClick();
    void listFields(const QString& table, const QString& letter);
    bool mayClose(ui::Answer answer) override;

    Definition& definition_;
    const TIBFQuerForm& engine_;
    std::vector<TableChoice> choices_; ///< In the order of the field list, where each has a heading.

    MarkList* DBGrid1 = new MarkList("DBGrid1", {"NomeTabella", "L", "S"});
    MarkList* DBGrid2 = new MarkList("DBGrid2", {"NomeCampo", "S"});
    QWidget* PanelTabelle = nullptr;
    QWidget* PanelCampi = nullptr;
};

} // namespace torvi::query

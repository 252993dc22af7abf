#pragma once

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "query/dialogs/ElabAvan.h"
#include "query/engine/IBFQuer.h"
#include "query/history/StoredQuery.h"

namespace torvi::query {

class FieldList;
struct ConditionKey;

/// The query window in definition mode: the field list, and the keys and buttons that change it. The window
/// connects the ones that leave it.
class DefinitionPage : public QWidget {
public:
    /// Outside history mode there is no stored query.
    DefinitionPage(Definition& definition, const TIBFQuerForm& engine, StoredQuery* stored, QString company);

    /// Ends the typing of a condition, runs the step, and shows the definition as the step left it, even if
    /// it throws. Whatever reads or changes the definition goes through here.
    void change(const ui::Handler& step);

    QPushButton* const ButtonEsegui = ui::button("ButtonEsegui", "&Esegui Query", QStyle::SP_MediaPlay);
    QPushButton* const ButtonChiudi = ui::button("ButtonChiudi", "&Chiudi", QStyle::SP_DialogCloseButton);
    QAction* const Precedente;
    QAction* const Successiva;

private:
    QLayout* buttons();
    QLayout* legend();
    QPushButton* stepButton(const QString& name, const QString& caption, ui::Handler step);
    QAction* menuItem(const QString& name, const QString& caption, const QKeySequence& key = {});
    void MostraF11F12();
    DefinitionRow* currentField();
    bool refusedByLock() const;

    void toggleShown();
    void applyKey(const ConditionKey& key);
    void showAll(bool shown);
    void aggregate(const QString& function, const QString& title);
    void insertGroupedSum();
    void copySql();
    void ButtonAggiungiTClick();
    void ButtonEliminaTClick();
    void ButtonElabAvanzateClick();
    void moveInChain(AdvancedCommand command);

    Definition& definition_;
    const TIBFQuerForm& engine_;
    StoredQuery* stored_;
    QString company_;

    FieldList* DBGrid1;
    QLabel* LabelF11 = ui::label("LabelF11", "F11 Prec.");
    QLabel* LabelF12 = ui::label("LabelF12", "F12 Succ.");
};

} // namespace torvi::query

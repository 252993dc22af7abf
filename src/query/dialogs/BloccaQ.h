#pragma once

#include "query/definition/Lock.h"
#include "query/dialogs/InputDialog.h"

namespace torvi::query {

/// Sets, changes and removes the lock of a definition.
class TBloccaQForm : public InputDialog {
public:
    TBloccaQForm(QWidget* owner, Definition& definition, const QString& company);

private:
    void arrange();
    void ButtonAccettaChiaveClick();
    bool mayClose(ui::Answer answer) override;
    LockState StatoNuovo() const;

    Definition& definition_;
    const LockState StatoIniziale;
    bool ChiaveValida = false;

    QCheckBox* ButtonQueryBloccata = ui::named<QCheckBox>("ButtonQueryBloccata", "Query bloccata");
    QCheckBox* ButtonBloccoConChiave = ui::named<QCheckBox>("ButtonBloccoConChiave", "Blocco con chiave");
    QLineEdit* EditChiave = ui::named<QLineEdit>("EditChiave");
    QPushButton* ButtonAccettaChiave = ui::button("ButtonAccettaChiave", "&Accetta chiave");
    QWidget* Panel2 = ui::panel("Panel2", ui::row({"Chiave:", EditChiave, ButtonAccettaChiave}));
};

} // namespace torvi::query

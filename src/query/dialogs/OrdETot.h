#pragma once

#include "platform/ui/RadioGroup.h"
#include "query/dialogs/InputDialog.h"
#include "query/engine/Look.h"

#include <QListWidget>

namespace torvi::query {

/// Chooses the sort key, its direction and the columns with a total. "Aggiorna" writes them into the codes of
/// the look.
class TOrdETotForm : public InputDialog {
public:
    TOrdETotForm(QWidget* owner, const db::Fields& fields, Look& look);

private:
    void fill(const db::Fields& fields);
    void moveOnDoubleClick(QListWidget* from, QListWidget* to);
    bool mayClose(ui::Answer answer) override;
    void AggiornaRaggruppa(ColumnLook& column) const;

    Look& look_;
    QListWidget* ListBox1 = ui::named<QListWidget>("ListBox1");
    QListWidget* ListBox2 = ui::named<QListWidget>("ListBox2");
    QListWidget* ListBox3 = ui::named<QListWidget>("ListBox3");
    QListWidget* ListBox4 = ui::named<QListWidget>("ListBox4");
    ui::RadioGroup* RadioGroup1 =
        new ui::RadioGroup("RadioGroup1", "Criterio di ordinamento:", {"Crescente", "Decrescente"}, 2);
};

} // namespace torvi::query

/*
 * Declares the dialog that collects the fields, type, order and titles of a chart. Its widgets are
 * created by the member initialisers and the constructor's list, and are then placed in two
 * panels. The private handlers pass each choice on to the widgets that depend on it.
 */
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/RadioGroup.h"
#include "query/chart/ChartRequest.h"

#include <QListWidget>

namespace torvi::query {

/// Draws charts of an answer. Their windows stay open when it closes, until its owner does.
class TGraficoForm : public ui::Dialog {
public:
    TGraficoForm(QWidget* owner, db::Dataset& answer, QueryOptions options);

private:
    bool mayClose(ui::Answer answer) override;
    void arrange();
    // Both the chooser and the drawing require this first; an index of -1 means that nothing is
    // chosen.
    bool hasBothFields() const
    {
        return EditDescrizione1->currentIndex() >= 0 && EditValore->currentIndex() >= 0;
    }

    void EditDescrizione1Change();
    void EditValoreChange();
    void ButtonCampiValoriAggiuntiviClick();
    void ButtonOKClick();
    void ButtonVisualizzaClick();
    void setFurtherFields(const QStringList& names);
    void showChooser(bool choosing);

    // Held by reference, so the dataset must outlive the dialog.
    db::Dataset& answer_;
    QueryOptions options_;
    // Drawn after the field in EditValore; empty means a single series, whose type comes from
    // RadioGroup1.
    QStringList furtherFields_;

    QComboBox* EditDescrizione1 = ui::named<QComboBox>("EditDescrizione1");
    QComboBox* EditValore = ui::named<QComboBox>("EditValore");
    QPushButton* ButtonCampiValoriAggiuntivi =
        ui::button("ButtonCampiValoriAggiuntivi", "&Campi valori aggiunti");
    QListWidget* ListBox1 = ui::named<QListWidget>("ListBox1");
    QListWidget* ListBox2 = ui::named<QListWidget>("ListBox2");
    QLineEdit* EditTitolo = ui::named<QLineEdit>("EditTitolo");
    QLineEdit* EditDescrAsseX = ui::named<QLineEdit>("EditDescrAsseX");
    QLineEdit* EditDescrAsseY = ui::named<QLineEdit>("EditDescrAsseY");
    QLineEdit* EditDescrAsseZ = ui::named<QLineEdit>("EditDescrAsseZ");
    ui::RadioGroup *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4;
    QPushButton* ButtonVisualizza = ui::button("ButtonVisualizza", "&Visualizza", QStyle::SP_DialogOkButton);
    QPushButton* ButtonOK = ui::button("ButtonOK", "OK", QStyle::SP_DialogOkButton);
    QPushButton* ButtonCancel = ui::button("ButtonCancel", "Cancel", QStyle::SP_DialogCancelButton);
    // Both panels are null until arrange() builds them, and showChooser uses them unchecked, so it
    // must run later.
    QWidget* PanelGrafico = nullptr;
    QWidget* PanelScelta = nullptr;
};

} // namespace torvi::query

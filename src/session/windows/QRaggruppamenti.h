/*
 * Declares a dialog whose widgets are public, so that the caller fills and reads them directly;
 * the pointers are const and cannot be redirected.
 */
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

namespace torvi {

/// The options of the query tool's group count.
class TQRaggruppamentiForm : public ui::Dialog {
public:
    explicit TQRaggruppamentiForm(QWidget* owner = nullptr);

    QLabel* const Label1 = ui::label(
        "Label1",
        "Conteggia i valori sul campo con il fuoco corrente per ogni combinazione di valori differenti sui campi selezionati");
    // Despite their names, Button1 and Button2 are labels: the form uses them as captions for the
    // two edits.
    QLabel* const Button1 = ui::label("Button1", "Campo con il fuoco corrente");
    QLabel* const Button2 = ui::label("Button2", "Nome colonna con conteggi");
    QLineEdit* const EditCampoFuoco = ui::named<QLineEdit>("EditCampoFuoco");
    // Holds a column name from the start, so the operator need not type one.
    QLineEdit* const EditNomeConteggi = ui::named<QLineEdit>("EditNomeConteggi", "TOT");
    QCheckBox* const CheckBoxDeseleziona =
        ui::named<QCheckBox>("CheckBoxDeseleziona", "Deseleziona tutti i campi");
};

} // namespace torvi

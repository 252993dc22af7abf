/*
 * Offers the numeric fields of an answer and shows the sum of the chosen one. Each entry carries
 * its field index as data, because its place in the combo box differs once a field that is no
 * number is skipped. The click handler keeps a reference to the answer, which must therefore
 * outlive the form.
 */
#include "query/dialogs/Somma.h"

#include "platform/ui/Actions.h"
#include "session/helpers/Numbers.h"

namespace torvi::query {
namespace {

double sumOf(db::Dataset& rows, int field, QWidget* window)
{
    const ui::Busy busy(window);
    // Rounding to double happens once, at the end. An answer without rows gives 0.
    long double sum = 0;
    for (int row = 0, count = rows.rowCount(); row < count; ++row)
        sum += rows.cell(row, field).number();
    return static_cast<double>(sum);
}

} // namespace

TSommaForm::TSommaForm(QWidget* owner, db::Dataset& answer) : InputDialog(owner, "Calcolo somma")
{
    auto* fields = ui::named<QComboBox>("EditCampi");
    for (int index = 0; index < answer.fieldCount(); ++index) {
        if (answer.field(index).isNumber())
            fields->addItem(answer.field(index).name, index);
    }
    fields->setMinimumContentsLength(24);
    QPushButton* calculate = ui::button("SpeedButton1", "&Calcola somma");
    // With no entry, currentData would convert to 0 and the sum would run over field 0.
    calculate->setEnabled(fields->count() > 0);
    ui::onClick(calculate, [this, fields, &answer] {
        ui::showMessage(FormattaNumeroDecimali(sumOf(answer, fields->currentData().toInt(), this)));
    });
    setLayout(ui::column({ui::row({"Campo:", ui::grow(fields), calculate}), ui::stretch,
                          ui::row({ui::stretch, answerButton("OKBtn", "OK", ui::Answer::Ok)})}));
}

} // namespace torvi::query

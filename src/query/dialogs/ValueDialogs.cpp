/*
 * Takes a range, a value, a date or a condition from the operator and checks most of them as the
 * dialog closes. TWyxDataForm and TEditCondForm do so in mayClose, where any answer but Ok passes
 * unchecked and a bad Ok goes to refuse. TRangeForm works in done instead and turns a bad Ok into
 * Cancel. Dates pass through rewriteDate, which both tests the text and puts it into the standard
 * form.
 */
#include "query/dialogs/ValueDialogs.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "query/definition/Definition.h"
#include "session/helpers/Texts.h"

namespace torvi::query {
namespace {

/// False when it holds something that is no date.
bool rewriteDate(QLineEdit* edit)
{
    const auto date = text::parseDate(edit->text());
    if (date)
        edit->setText(text::date(*date));
    // Empty text passes, so a caller that needs a date must test for that itself.
    return date || edit->text().isEmpty();
}

QLineEdit* boundEdit(const db::Field& field, const QString& number)
{
    if (!field.isDate())
        return ui::named<QLineEdit>("Edit" + number);
    auto* edit = ui::named<TEditData>("EditData" + number);
    // Text that is no date stays as typed; isValid judges it on closing.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] { rewriteDate(edit); });
    return edit;
}

} // namespace

TRangeForm::TRangeForm(QWidget* owner, const db::Field& field)
    : InputDialog(owner, "Range Valori"), field_(field), first_(boundEdit(field, "1")),
      last_(boundEdit(field, "2"))
{
    const QString word = field.isDate() ? "Data" : "Valore";
    layOut(ui::form({{ui::caption(word + " iniziale:"), first_}, {ui::caption(word + " finale:"), last_}}));
    first_->setFocus();
}

void TRangeForm::done(int result)
{
    // Changing the result before the base class sees it means that Ok goes on only with a range
    // that passed isValid.
    if (result == static_cast<int>(ui::Answer::Ok) && !isValid()) {
        ui::showMessage("Impostare correttamente i valori del range");
        result = static_cast<int>(ui::Answer::Cancel);
    }
    InputDialog::done(result);
}

bool TRangeForm::isValid()
{
    if (field_.isDate())
        return rewriteDate(first_) && rewriteDate(last_);
    // An empty end leaves the range open on that side, so there is no order to check.
    const bool openEnded = from().isEmpty() || to().isEmpty();
    if (!field_.isNumber())
        return openEnded || from() <= to();
    const auto lowest = text::parseNumber(from());
    const auto highest = text::parseNumber(to());
    // An end that does not parse is accepted only if it was left empty. When both are filled, both
    // have parsed by the time they are compared, and as numbers: 2 to 10 passes, though as text
    // "2" comes after "10".
    return (lowest || from().isEmpty()) && (highest || to().isEmpty()) && (openEnded || lowest <= highest);
}

TWyxIn1Form::TWyxIn1Form(QWidget* owner) : InputDialog(owner, "Dialog")
{
    layOut(ui::form({{"Inserisci il valore:", Edit1}}));
    Edit1->setFocus();
}

TWyxDataForm::TWyxDataForm(QWidget* owner) : InputDialog(owner, "Dialog")
{
    layOut(ui::form({{"Inserisci la data:", EditData1}}));
    EditData1->setFocus();
}

bool TWyxDataForm::mayClose(ui::Answer answer)
{
    // The test for empty text is needed because rewriteDate accepts it.
    return answer != ui::Answer::Ok || (!EditData1->text().isEmpty() && rewriteDate(EditData1)) ||
           refuse("Data non valida");
}

TEditCondForm::TEditCondForm(QWidget* owner, const QString& condition)
    : InputDialog(owner, "EDITAZIONE CONDIZIONE QUERY")
{
    Memo1->setReadOnly(false);
    Memo1->setPlainText(condition);
    Memo1->moveCursor(QTextCursor::End);
    layOut(ui::column({Memo1}), "ButtonOK", "ButtonCancel");
    resize(620, 280);
    Memo1->setFocus();
}

QString TEditCondForm::condition() const
{
    return RimpiazzaACapo(Memo1->toPlainText(), {}, false);
}

bool TEditCondForm::mayClose(ui::Answer answer)
{
    // Measures the text that condition() returns, not the memo's own, because the caller receives
    // the former.
    return answer != ui::Answer::Ok || condition().size() <= longestCondition ||
           refuse(text::format("La condizione non può superare i %d caratteri", longestCondition));
}

} // namespace torvi::query

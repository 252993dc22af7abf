#include "query/dialogs/BloccaQ.h"

#include "platform/ui/Actions.h"

namespace torvi::query {

TBloccaQForm::TBloccaQForm(QWidget* owner, Definition& definition, const QString& company)
    : InputDialog(owner, companyCaption("Elaborazione Blocco/Sblocco query", company)),
      definition_(definition), StatoIniziale(lockOf(definition))
{
    EditChiave->setMaxLength(keyLength);
    EditChiave->setEchoMode(QLineEdit::Password);
    ButtonQueryBloccata->setChecked(StatoIniziale != LockState::None);
    ButtonBloccoConChiave->setChecked(StatoIniziale == LockState::ConChiave);
    layOut(ui::column(
               {ui::group("Blocca/Sblocca Query",
                          ui::column({ButtonQueryBloccata, ButtonBloccoConChiave, Panel2, ui::stretch}))}),
           "ButtonOK", "ButtonCancel");
    resize(480, sizeHint().height());
    arrange();

    ui::onClick(ButtonQueryBloccata, [this] { arrange(); });
    ui::onClick(ButtonBloccoConChiave, [this] { arrange(); });
    ui::onClick(ButtonAccettaChiave, [this] { ButtonAccettaChiaveClick(); });
}

void TBloccaQForm::arrange()
{
    const bool withKey = ButtonBloccoConChiave->isChecked();
    ButtonQueryBloccata->setEnabled(!withKey);
    ButtonBloccoConChiave->setVisible(ButtonQueryBloccata->isChecked());
    ButtonBloccoConChiave->setEnabled(StatoIniziale != LockState::ConChiave || ChiaveValida);
    Panel2->setVisible(withKey);
    if (withKey)
        EditChiave->setFocus();
}

void TBloccaQForm::ButtonAccettaChiaveClick()
{
    if (const auto fault = faultOfKey(EditChiave->text()))
        return ui::showMessage(*fault);
    if (StatoIniziale != LockState::ConChiave)
        return ui::showMessage("Nuova chiave corretta");
    if (!ValidaChiave(definition_, EditChiave->text()))
        return ui::showMessage("Chiave Errata");

    ChiaveValida = true;
    EditChiave->setReadOnly(true);
    EditChiave->setStyleSheet("background: palette(highlight)");
    ButtonAccettaChiave->setEnabled(false);
    arrange();
}

LockState TBloccaQForm::StatoNuovo() const
{
    if (ButtonBloccoConChiave->isChecked())
        return LockState::ConChiave;
    return ButtonQueryBloccata->isChecked() ? LockState::Semplice : LockState::None;
}

// A lock with a key cannot be left without that key: its box stays disabled until then.
bool TBloccaQForm::mayClose(ui::Answer answer)
{
    if (answer != ui::Answer::Ok || StatoNuovo() == StatoIniziale)
        return true;
    if (StatoNuovo() == LockState::ConChiave && faultOfKey(EditChiave->text()))
        ui::showMessage("Impossibile proseguire: Chiave non valida");
    else
        setLock(definition_, StatoNuovo(), EditChiave->text());
    return true;
}

} // namespace torvi::query

/*
 * Shows the stored settings of the unload and return notes and writes them back as the window
 * closes. `settingEdit` fills each field from its key and enters the pair in `edits_`, which
 * `mayClose` walks, so a field made that way needs no saving code of its own. The check box is not
 * in that list and is saved separately.
 */
#include "workorders/leather/ImpostazioniPelli.h"

#include "workorders/leather/LeatherSettings.h"

namespace torvi {

using namespace leather;

TImpostazioniPelliForm::TImpostazioniPelliForm(QWidget* owner, SessionCell session)
    : Dialog(owner, "ImpostazioniPelliForm"), session_(session)
{
    QFormLayout* unloading = ui::form(
        {{"Linea scarico interno pelli", settingEdit("EditLinea", unloadNote.line)},
         {"Tipo documento scarico interno pelli", settingEdit("EditTipoDoc", unloadNote.documentType)},
         {"Cliente scarico interno pelli", settingEdit("EditCliente", unloadNote.customer)}});
    QFormLayout* returning = ui::form(
        {{"Linea reso pelli", settingEdit("EditLineaReso", returnNote.line)},
         {"Tipo documento reso pelli", settingEdit("EditTipoDocReso", returnNote.documentType)},
         {"Cliente reso pelli", settingEdit("EditClienteReso", returnNote.customer)},
         {"Causale trasporto reso pelli", settingEdit("EditCausaleTrasportoReso", transportReasonKey)},
         {ui::stretch, "indicare il numero della causale di trasporto"},
         {"Trasporto a cura del reso pelli", settingEdit("EditTrasportoCuraReso", transportByKey)},
         {"Aspetto esteriore dei beni reso pelli", settingEdit("EditAspettoEsterioreReso", appearanceKey)}});
    returning->addRow(CheckBoxRiportoAutomaticoDataOraReso);
    CheckBoxRiportoAutomaticoDataOraReso->setChecked(session->isOn(automaticStartKey));

    setLayout(
        ui::column({ui::group("Parametri per ddt scarico interno", unloading),
                    ui::group("Parametri per ddt reso pelli", returning), ui::stretch,
                    ui::row({ui::stretch, answerButton("ButtonChiudi", "Chiudi", ui::Answer::Cancel)})}));
}

QLineEdit* TImpostazioniPelliForm::settingEdit(const QString& name, const char* key)
{
    // The list keeps the pointer to the key and not its text, so a key has to outlive the window,
    // as the constants of the leather settings do.
    return edits_.emplace_back(key, ui::named<QLineEdit>(name, session_->ValoreTabX(key))).second;
}

bool TImpostazioniPelliForm::mayClose(ui::Answer)
{
    bool saved = session_->SettaValoreTabX(automaticStartKey,
                                           CheckBoxRiportoAutomaticoDataOraReso->isChecked() ? "1" : "0");
    // With `&=` the call is made even after a failure, so one setting that cannot be saved does
    // not keep the later ones from being written.
    for (const auto& [key, edit] : edits_)
        saved &= session_->SettaValoreTabX(key, edit->text());
    // If the operator stays, the next attempt to close writes all the settings again, including
    // those already saved.
    return saved ||
           ui::confirm(
               "Impossibile salvare tutte le impostazioni: potrebbero essere in modifica da un altro utente. Chiudere ugualmente?",
               ui::Message::Kind::Warning);
}

} // namespace torvi

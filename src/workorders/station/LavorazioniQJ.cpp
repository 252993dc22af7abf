/*
 * Lays out the scanning window and turns its events into calls on the scan functions. A scanned
 * code goes through processCode to ElaboraCodice together with noteId_, and the status that comes
 * back becomes a line of the activity memo. The scans and the note panel share noteId_, which
 * MostraDDT assigns along with the labels, so what the operator sees and what a scan uses change
 * together.
 */
#include "workorders/station/LavorazioniQJ.h"

#include "automation/StartRoad.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "workorders/leather/AcquisizioneResiduipelli.h"
#include "workorders/leather/ReturnNote.h"

#include <QScopeGuard>

namespace torvi {

TLavorazioniQJForm::TLavorazioniQJForm(TDataModuleTorviRobo& module) : FeatureWindow(module, "Lavorazioni QJ")
{
    MemoAttivita->setFocusPolicy(Qt::TabFocus); // a click leaves the scanner in its field
    QLayout* codeRow = ui::row({"Codice lavorazione:", ui::grow(EditCodiceLavorazione)});
    PanelClient = ui::panel(
        "PanelClient", ui::column({codeRow, notePanel(), "Attività:", ui::grow(MemoAttivita), buttonRow()}));
    setLayout(ui::column({PanelClient}));
    resize(820, 480);
    // Widgets hidden explicitly stay hidden when their window is shown, so the station starts with
    // no note and no empty labels.
    MostraDDT({});
    EditCodiceLavorazione->setFocus();
}

QWidget* TLavorazioniQJForm::notePanel()
{
    for (QLabel* label : {LabelDDTLinea, LabelDDTNumero, LabelDDTData, LabelDDTRagSoc})
        ui::setBold(label);
    QPushButton* select = EditCodiceLavorazione->sideButton("ButtonSelezionaDDT", "Seleziona DDT",
                                                            [this] { ButtonSelezionaDDTClick(); });
    return ui::panel("PanelDDT", ui::row({LabelDDTCorrente, LabelDDTLinea, LabelDDTNumero, LabelDDTData,
                                          LabelDDTRagSoc, ui::stretch, ButtonAnnullaSelezDDT, select}));
}

QLayout* TLavorazioniQJForm::buttonRow()
{
    QPushButton* remnants =
        EditCodiceLavorazione->sideButton("ButtonAcqResPellli", "Acquisizione residui pelli", [this] {
            TAcquisizioneResiduipelliForm(this, session()).showModal();
        });
    QPushButton* returnNote = EditCodiceLavorazione->sideButton(
        "ButtonGeneraDDTResoPelli", "Genera DDT reso pelli", [this] { ButtonGeneraDDTResoPelliClick(); });
    QPushButton* leave = ui::button("ButtonChiudi", "Chiudi", QStyle::SP_DialogCloseButton);
    ui::onClick(leave, [this] { close(); });
    return ui::row({remnants, returnNote, ui::stretch, leave});
}

// Runs one scan from start to finish. The panel is disabled meanwhile, so keys or clicks that
// arrive while a warning box is open cannot start a second scan inside the first.
void TLavorazioniQJForm::processCode(const QString& code)
{
    PanelClient->setEnabled(false);
    // The guard enables the panel again on an exception too; without it the station would stay
    // dead.
    const auto enable = qScopeGuard([this] { PanelClient->setEnabled(true); });
    const QString status = ElaboraCodice(session(), code, noteId_);
    MemoAttivita->appendPlainText(ui::displayed(text::format("- %s: %s", code, status)));
    MemoAttivita->moveCursor(QTextCursor::End);
}

void TLavorazioniQJForm::ButtonSelezionaDDTClick()
{
    const auto id = searchOpenNote(session());
    // No choice leaves the current note selected.
    if (!id)
        return;
    try {
        // The check runs before MostraDDT is entered, so a note that it refuses leaves noteId_ and
        // the labels as they were.
        MostraDDT(VerificaDDTSelezionato(session(), *id));
    } catch (const Error& error) {
        ui::warn(messageOf(error));
    }
    ButtonAnnullaSelezDDT->show();
}

// Selects a note, or none when empty. Without a note the labels keep their old texts but are
// hidden, and later scans just commit their orders.
void TLavorazioniQJForm::MostraDDT(const std::optional<OpenNote>& note)
{
    noteId_ = note ? std::optional(note->id) : std::nullopt;
    for (QLabel* label : {LabelDDTCorrente, LabelDDTLinea, LabelDDTNumero, LabelDDTData, LabelDDTRagSoc})
        label->setVisible(note.has_value());
    ButtonAnnullaSelezDDT->setVisible(note.has_value());
    if (note) {
        LabelDDTLinea->setText(note->line);
        LabelDDTNumero->setText(note->number);
        LabelDDTData->setText(text::date(note->date));
        LabelDDTRagSoc->setText(note->customerName);
    }
}

void TLavorazioniQJForm::ButtonGeneraDDTResoPelliClick()
{
    // Cancel and an empty entry both end as an empty string, and nothing is issued.
    const QString code = ui::ask({.title = "Input", .label = "Inserire bolla:"}).value_or(QString());
    if (code.isEmpty())
        return;
    db::beginFreshView(); // the box may have been open for long
    leather::issueReturnNote(session(), code);
}

void ShowLavorazioniQJForm(int userNumber, int windowKey)
{
    openFeatureWindow<TLavorazioniQJForm>(userNumber, windowKey);
}

} // namespace torvi

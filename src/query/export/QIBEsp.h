/*
 * Declares the export dialog, whose controls are created with the object and laid out by the
 * constructor. A caller builds it, calls ask() once and gets either a complete request or nothing.
 * The handlers share the chosen kind, read straight from the radio group, and two versions of the
 * file name: the one given and the one last remembered.
 */
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/RadioGroup.h"
#include "query/QueryOptions.h"
#include "query/QuerySettings.h"
#include "query/export/ExportRequest.h"

namespace torvi::query {

/// Asks how an answer is to be exported, and remembers the user's preferences however it is closed.
class TQIBEspForm : public ui::Dialog {
public:
    TQIBEspForm(QWidget* owner, QuerySettings& settings, const QueryOptions& options,
                const QString& fileName);

    /// Shows the dialog. Nothing after "Chiudi".
    std::optional<ExportRequest> ask();

private:
    // Watches for the window becoming active, to remember the file name.
    void changeEvent(QEvent* event) override;

    void arrange();
    void connectControls();
    void CaricaImpostazioni();
    void FormClose();
    // A plain cast of the radio index, so the captions must follow the order of ExportKind.
    // Paradox and DBF come after the last caption and cannot be chosen here.
    ExportKind kind() const { return static_cast<ExportKind>(EditTipoExport->index()); }

    void EditTipoExportClick();
    void showOptions();
    void ButtonPercorsoClick();
    void ButtonLunghezzaFissaClick();
    void ButtonEsegExcelClick();
    void ButtonExcelPreimpostatoClick();
    void BitBtnApriExcelClick();
    void ButtonApriExcelUnioneClick();
    // Can change the program box, so call it before reading that box.
    bool VerificaEseguibileExcel();
    bool prepareLibreOfficeMerge();
    void OKButton(ExportAction action);

    // Held by reference and used until ask() has saved the preferences, so it must outlive the
    // dialog.
    QuerySettings& settings_;
    QString programFolder_;
    // Kept as the caller passed it, because a table name is proposed from it and not from the name
    // with an extension.
    QString givenName_;
    // The name from which the file kinds derive theirs.
    QString rememberedName_;
    bool fullMemos_ = false; ///< As last confirmed.
    // Empty until an export button has passed its checks.
    std::optional<ExportRequest> request_;

    // Has no initializer here because its captions come from a table in the source file; the
    // constructor creates it.
    ui::RadioGroup* EditTipoExport;
    QPushButton* ButtonNomeFile = ui::button("ButtonNomeFile", "Nome del File");
    QLineEdit* EditNomeFile = ui::named<QLineEdit>("EditNomeFile");
    QPushButton* ButtonPercorso = ui::button("ButtonPercorso", "&Selez.Percorso", QStyle::SP_DirOpenIcon);
    QLineEdit* EditPercorso = ui::named<QLineEdit>("EditPercorso");
    QPushButton* ButtonSeparatore = ui::button("ButtonSeparatore", "Simbolo di separazione campi");
    QLineEdit* EditSeparatore = ui::named<QLineEdit>("EditSeparatore", ";");
    QCheckBox* ButtonLunghezzaFissa =
        ui::named<QCheckBox>("ButtonLunghezzaFissa", "Imposta i campi a lunghezza fissa");
    QCheckBox* CheckStampaMemoEstesi =
        ui::named<QCheckBox>("CheckStampaMemoEstesi", "Esporta campi memo estesi");
    QCheckBox* CheckRTFInChiaro = ui::named<QCheckBox>("CheckRTFInChiaro", "Esporta memo RTF in chiaro");
    QLabel* LabelTag = ui::label("LabelTag", "Tag (opzionale) per sostituzione ritorno a capo nei memo:");
    QLineEdit* EditTag = ui::named<QLineEdit>("EditTag");
    QCheckBox* CheckSaltaIntestazioni =
        ui::named<QCheckBox>("CheckSaltaIntestazioni", "Non riportare le intestazioni colonne");
    QCheckBox* CheckQualificaCampi =
        ui::named<QCheckBox>("CheckQualificaCampi", "Riporta intestazioni colonne con qualif. campi");
    QPushButton* ButtonEsegExcel = ui::button("ButtonEsegExcel", "&Eseguibile Excel", QStyle::SP_FileIcon);
    QLineEdit* EditEsegExcel = ui::named<QLineEdit>("EditEsegExcel");
    QPushButton* ButtonExcelPreimpostato =
        ui::button("ButtonExcelPreimpostato", "Excel preimpostato", QStyle::SP_FileIcon);
    QLineEdit* EditExcelPreimpostato = ui::named<QLineEdit>("EditExcelPreimpostato");
    QPushButton* OKBtn = ui::button("OKBtn", "Esporta semplice", QStyle::SP_DialogSaveButton);
    QPushButton* BitBtnApriExcel = ui::button("BitBtnApriExcel", "Apri foglio calcolo");
    QPushButton* ButtonApriExcelUnione =
        ui::button("ButtonApriExcelUnione", "Apri foglio calcolo con unione");
};

} // namespace torvi::query

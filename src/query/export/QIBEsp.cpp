/*
 * Runs the export dialog, from the remembered settings to a finished ExportRequest. The chosen
 * kind drives the rest: it decides the proposed name, the visible options and which buttons can be
 * used. Each of the three export buttons makes its own checks and then goes through OKButton,
 * which fills the request and closes the dialog. Kinds that use LibreOffice need an existing
 * program before they can go on, and a merge with them also needs fixed folders. Preferences are
 * written back after the dialog closes, apart from a folder picked by button, which is saved at
 * once.
 */
#include "query/export/QIBEsp.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "query/dialogs/InputDialog.h"
#include "session/office/LibreOfficeUtils.h"
#include "session/windows/SelDir.h"

#include <QDir>
#include <QEvent>

namespace torvi::query {
namespace {

constexpr char fullMemosKey[] = "StampaMemoEstesi";
constexpr char tagKey[] = "StampaMemoEstesiTag";
constexpr char folderKey[] = "Directory export Query";
constexpr char presetKey[] = "Excel Preimpostato";

// What the dialog needs to know of a kind: its caption, the extension that its file name gets, and
// whether it can be merged with a preset spreadsheet.
struct Choice {
    const char* caption;
    const char* extension = nullptr; ///< Only spreadsheets have one of their own.
    bool merges = false;
};

// In the order of ExportKind.
constexpr Choice choices[] = {
    {"Formato Testo"},
    {"Tabella Interbase"},
    {"Excel", ".xls", true},
    {"Excel X", ".xlsx", true},
    {"Excel L", ".xls"},
    {"Excel L testo", ".xls"},
    {"LibreOffice Convert XLS", ".xls"},
    {"LibreOffice Convert XLSX", ".xlsx", true},
};

// The captions keep the order of the table, so a radio button's index is also the index into
// choices.
QStringList choiceCaptions()
{
    QStringList captions;
    for (const Choice& choice : choices)
        captions << choice.caption;
    return captions;
}

bool usesLibreOffice(ExportKind kind)
{
    return kind == ExportKind::LibreOfficeXLS || kind == ExportKind::LibreOfficeXLSX;
}

/// LibreOffice Calc, or empty when it is not installed.
QString installedCalc()
{
    const QString folder = TrovaDirLibreOffice();
    return !folder.isEmpty() && TFile::Exists(folder + "scalc") ? folder + "scalc" : QString();
}

// Makes the path absolute and removes "..", doubled separators and a trailing one, so that two
// spellings of a place can be compared as text.
QString canonical(const QString& path)
{
    return QDir::cleanPath(QFileInfo(files::resolve(path)).absoluteFilePath());
}

// Case is ignored, so "/dati/Export/" and "/dati/export" count as the same place.
bool isSamePlace(const QString& first, const QString& second)
{
    return canonical(first).compare(canonical(second), Qt::CaseInsensitive) == 0;
}

// A cancelled choice leaves the box as it was.
void pickFileInto(QLineEdit* edit, const QString& title, const QString& filter)
{
    if (const auto path = ui::ask({ui::Prompt::Kind::FileToOpen, title, filter, edit->text()}))
        edit->setText(*path);
}

} // namespace

// An empty name stays empty instead of being given an extension.
TQIBEspForm::TQIBEspForm(QWidget* owner, QuerySettings& settings, const QueryOptions& options,
                         const QString& fileName)
    : Dialog(owner, companyCaption("Esporta", options.DittaCorrente)), settings_(settings),
      programFolder_(options.DirectoryBin), givenName_(fileName),
      rememberedName_(fileName.isEmpty() ? fileName : files::withExtension(fileName, ".CSV")),
      EditTipoExport(new ui::RadioGroup("EditTipoExport", "Tipo di esportazione", choiceCaptions(), 4))
{
    EditNomeFile->setMaxLength(64);
    EditSeparatore->setMaxLength(1);
    EditTipoExport->setIndex(0);
    arrange();
    // Settings are loaded before the handlers are connected, so filling the boxes triggers none of
    // them. The last call then brings names, buttons and options in line with the first kind.
    CaricaImpostazioni();
    connectControls();
    EditTipoExportClick();
}

void TQIBEspForm::arrange()
{
    EditSeparatore->setFixedWidth(40);
    OKBtn->setDefault(true);
    setLayout(ui::column({
        EditTipoExport,
        ui::form({{ButtonNomeFile, EditNomeFile}, {ButtonPercorso, EditPercorso}}),
        ui::row({ButtonSeparatore, EditSeparatore, ButtonLunghezzaFissa, ui::stretch}),
        ui::row({CheckSaltaIntestazioni, CheckQualificaCampi, ui::stretch}),
        ui::row({CheckStampaMemoEstesi, CheckRTFInChiaro, ui::stretch}),
        ui::row({LabelTag, EditTag}),
        ui::stretch,
        ui::group("Foglio di calcolo", ui::form({{ButtonEsegExcel, EditEsegExcel},
                                                 {ButtonExcelPreimpostato, EditExcelPreimpostato}})),
        ui::row({ui::stretch, OKBtn, BitBtnApriExcel, ButtonApriExcelUnione,
                 answerButton("CancelBtn", "Chiudi", ui::Answer::Cancel)}),
    }));
    // The caption of ButtonNomeFile changes with the kind; a shared minimum width keeps the two
    // rows aligned.
    for (QPushButton* caption : {ButtonNomeFile, ButtonPercorso})
        caption->setMinimumWidth(ButtonPercorso->sizeHint().width());
    setMinimumSize(sizeHint());
    EditNomeFile->setFocus();
}

void TQIBEspForm::connectControls()
{
    EditTipoExport->onChoice([this] { EditTipoExportClick(); });
    ui::onClick(ButtonNomeFile, [this] { EditNomeFile->setFocus(); });
    ui::onClick(ButtonSeparatore, [this] { EditSeparatore->setFocus(); });
    ui::onClick(ButtonPercorso, [this] { ButtonPercorsoClick(); });
    ui::onClick(ButtonLunghezzaFissa, [this] { ButtonLunghezzaFissaClick(); });
    ui::onClick(CheckStampaMemoEstesi,
                [this] { CheckRTFInChiaro->setVisible(CheckStampaMemoEstesi->isChecked()); });
    // Qualified headings make no sense without headings, so the choice is cleared whenever this
    // box is clicked, not just hidden.
    ui::onClick(CheckSaltaIntestazioni, [this] {
        CheckQualificaCampi->setChecked(false);
        CheckQualificaCampi->setVisible(!CheckSaltaIntestazioni->isChecked());
    });
    ui::onClick(ButtonEsegExcel, [this] { ButtonEsegExcelClick(); });
    ui::onClick(ButtonExcelPreimpostato, [this] { ButtonExcelPreimpostatoClick(); });
    // Even a plain export checks the program, because the LibreOffice conversion is run from that
    // program's folder.
    ui::onClick(OKBtn, [this] {
        if (VerificaEseguibileExcel())
            OKButton(ExportAction::Export);
    });
    ui::onClick(BitBtnApriExcel, [this] { BitBtnApriExcelClick(); });
    ui::onClick(ButtonApriExcelUnione, [this] { ButtonApriExcelUnioneClick(); });
}

void TQIBEspForm::CaricaImpostazioni()
{
    // The first setting that gives a folder wins; the program's own folder is the last resort. The
    // separator at the end matters because ExportRequest::path() joins folder and name as they
    // are.
    for (const char* key : {folderKey, "Directory tabelle temporanee", "Directory bin"}) {
        if (EditPercorso->text().isEmpty())
            EditPercorso->setText(files::withSeparator(settings_.CaricaParametro(key)));
    }
    if (EditPercorso->text().isEmpty())
        EditPercorso->setText(programFolder_);
    // Anything but "Si", a missing setting included, leaves extended memos off.
    fullMemos_ = settings_.CaricaParametro(fullMemosKey) == u"Si";
    CheckStampaMemoEstesi->setChecked(fullMemos_);
    EditTag->setText(settings_.CaricaParametro(tagKey));
    EditEsegExcel->setText(settings_.CaricaParametro(spreadsheetProgramKey));
    EditExcelPreimpostato->setText(settings_.CaricaParametro(presetKey));
}

// request_ is filled by OKButton alone, so closing the dialog in another way returns nothing.
std::optional<ExportRequest> TQIBEspForm::ask()
{
    showModal();
    // Preferences that cannot be saved do not stop the export.
    ui::guarded([this] { FormClose(); });
    return request_;
}

// Extended memos are saved as last confirmed, so a tick followed by "Chiudi" is forgotten. The
// tag, the program and the preset are saved as they stand in their boxes, even then.
void TQIBEspForm::FormClose()
{
    settings_.SalvaParametro(fullMemosKey, fullMemos_ ? "Si" : "No");
    settings_.SalvaParametro(tagKey, EditTag->text());
    settings_.SalvaParametro(spreadsheetProgramKey, EditEsegExcel->text());
    settings_.SalvaParametro(presetKey, EditExcelPreimpostato->text());
}

// Takes the name from the box each time this window becomes the active one. EditTipoExportClick
// starts from that name when the kind changes, so text typed since the last activation is not part
// of it.
void TQIBEspForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        rememberedName_ = EditNomeFile->text();
    Dialog::changeEvent(event);
}

void TQIBEspForm::EditTipoExportClick()
{
    const Choice& choice = choices[EditTipoExport->index()];
    // A table name cannot hold a dot, so a given name with an extension is replaced: "CLIENTI" is
    // proposed as it is, "clienti.txt" becomes "EXPORT".
    if (kind() == ExportKind::IB)
        EditNomeFile->setText(files::extensionOf(givenName_).isEmpty() ? givenName_ : "EXPORT");
    else
        EditNomeFile->setText(choice.extension ? files::withExtension(rememberedName_, choice.extension)
                                               : rememberedName_);
    ButtonNomeFile->setText(kind() == ExportKind::IB ? "Nome Tabella" : "Nome del File");
    // Opening needs a spreadsheet kind, and merging one of those marked for it in choices.
    BitBtnApriExcel->setEnabled(choice.extension != nullptr);
    ButtonApriExcelUnione->setEnabled(choice.merges);
    showOptions();
}

// Hiding a control does not clear it: OKButton reads the hidden ones too, so a request may carry
// layout values that its kind did not show.
void TQIBEspForm::showOptions()
{
    const auto show = [](bool visible, std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls)
            control->setVisible(visible);
    };
    show(kind() != ExportKind::IB, {ButtonPercorso, EditPercorso});
    show(kind() == ExportKind::Testo, {ButtonSeparatore, EditSeparatore, ButtonLunghezzaFissa,
                                       CheckStampaMemoEstesi, CheckSaltaIntestazioni});
    show(!usesLibreOffice(kind()), {LabelTag, EditTag, CheckRTFInChiaro, CheckQualificaCampi});
}

void TQIBEspForm::ButtonPercorsoClick()
{
    TSelDirForm picker(this, EditPercorso->text());
    if (picker.showModal() != ui::Answer::Ok)
        return;
    EditPercorso->setText(files::withSeparator(picker.PercorsoSelezionato));
    // Saved here and not in FormClose, so a picked folder is remembered even if the dialog is then
    // cancelled, while one typed by hand is not.
    settings_.SalvaParametro(folderKey, EditPercorso->text());
}

// Swaps the two usual separators, ";" for free length and "|" for fixed length. Another symbol,
// such as a comma, is the user's own choice and stays.
void TQIBEspForm::ButtonLunghezzaFissaClick()
{
    const bool fixed = ButtonLunghezzaFissa->isChecked();
    if (EditSeparatore->text() == (fixed ? u";" : u"|"))
        EditSeparatore->setText(fixed ? "|" : ";");
}

void TQIBEspForm::ButtonEsegExcelClick()
{
    const QString typed = EditEsegExcel->text(), calc = installedCalc();
    // Calc is proposed just when the typed program does not exist. Answering no falls through to
    // the file picker, as does having no Calc installed.
    if (!TFile::Exists(typed) && !calc.isEmpty()) {
        const QString missing = typed.isEmpty() ? QString() : text::format("\"%s\" non trovato\r", typed);
        if (ui::confirm(missing + "Ho trovato libreoffice calc in questo percorso: " + calc +
                        "\rPosso impostarlo?\rYES - Imposta\rNO - Scelgo io"))
            return EditEsegExcel->setText(calc);
    }
    pickFileInto(EditEsegExcel, "Eseguibile Excel", "Tutti i file (*);;File exe (*.exe)");
}

void TQIBEspForm::ButtonExcelPreimpostatoClick()
{
    pickFileInto(EditExcelPreimpostato, "Excel preimpostato", "Tutti i file (*)");
}

void TQIBEspForm::BitBtnApriExcelClick()
{
    // This check comes first because it can fill in the program. The test for an empty box after
    // it concerns the kinds that do not use LibreOffice, which the check lets through.
    if (!VerificaEseguibileExcel())
        return;
    if (EditEsegExcel->text().isEmpty())
        return ui::showMessage("Impostare prima l'eseguibile Excel");
    OKButton(ExportAction::Open);
}

void TQIBEspForm::ButtonApriExcelUnioneClick()
{
    if (!VerificaEseguibileExcel())
        return;
    // The preset must exist and be free before the merge is prepared, since preparing it can
    // change the folder and name in the dialog.
    const QString preset = EditExcelPreimpostato->text();
    if (!TFile::Exists(preset))
        return ui::warn(text::format("Excel preimpostato \"%s\" non trovato", preset));
    if (TFile::IsInUse(preset))
        return ui::warn(text::format("Excel preimpostato \"%s\" aperto in un'altra sessione", preset));
    if (!usesLibreOffice(kind()) || prepareLibreOfficeMerge())
        OKButton(ExportAction::OpenMerged);
}

// A template's macros read the export from a fixed place.
bool TQIBEspForm::prepareLibreOfficeMerge()
{
    // Goes one level up from the program's folder: "/opt/app/bin/" loses its last separator in
    // canonical(), and the folder of "/opt/app/bin" is "/opt/app/".
    const QString parent = files::folderOf(canonical(programFolder_));
    const QString templates = parent + "dati/macro_libre_office";
    // The template must lie directly in this folder; one in a subfolder is refused.
    if (!isSamePlace(files::folderOf(EditExcelPreimpostato->text()), templates)) {
        ui::warn(text::format(
            "Attenzione: l'unione con LibreOffice funziona solo con template salvati in \"%s\"", templates));
        return false;
    }
    const QString target = parent + "dati/export_xls/temp_export.xlsx";
    // A different destination is not refused but replaced in the dialog, after a warning, so the
    // request made next carries the fixed path. Its .xlsx extension fits because LibreOfficeXLSX
    // is the one LibreOffice kind that merges.
    if (!isSamePlace(EditPercorso->text() + EditNomeFile->text(), target)) {
        ui::warn(text::format(
            "Attenzione: sto creando un foglio di calcolo unendo un template che contiene macro e pivot, l'export avverrà su \"%s\"",
            target));
        EditPercorso->setText(files::folderOf(target));
        EditNomeFile->setText(files::nameOf(target));
    }
    // Done on each merge, even when the destination was already right, because the folder may not
    // exist yet.
    files::makeFolders(files::folderOf(target));
    return true;
}

// True means that the export may go on. The kinds that do not use LibreOffice pass without a look
// at the program; for the others a missing program can be replaced by the installed Calc, if the
// user agrees.
bool TQIBEspForm::VerificaEseguibileExcel()
{
    const QString typed = EditEsegExcel->text(), calc = installedCalc();
    if (!usesLibreOffice(kind()) || TFile::Exists(typed))
        return true;
    const QString fault = typed.isEmpty() ? "Eseguibile Excel non indicato"
                                          : text::format("Eseguibile Excel \"%s\" non trovato", typed);
    if (calc.isEmpty()) {
        ui::warn(
            fault +
            "\rSi prega di impostare un programma valido eseguibile Excel da aprire (Libre Office Calc) nell'apposita sezione");
        return false;
    }
    if (!ui::confirm(text::format("%s\rPropongo di assegnare \"%s\"\rProcedo?", fault, calc),
                     ui::Message::Kind::Warning))
        return false;
    EditEsegExcel->setText(calc);
    return true;
}

void TQIBEspForm::OKButton(ExportAction action)
{
    // Returns before accept(), so the dialog stays open for a correction. Spaces alone count as
    // empty, but the name is passed on untrimmed.
    if (EditNomeFile->text().trimmed().isEmpty()) {
        EditNomeFile->setFocus();
        return ui::warn("Indicare il nome del file o della tabella");
    }
    // The one place where the box becomes the confirmed value that FormClose saves.
    fullMemos_ = CheckStampaMemoEstesi->isChecked();
    request_ = {.kind = kind(),
                .action = action,
                .folder = EditPercorso->text(),
                .name = EditNomeFile->text(),
                .layout = {.separator = EditSeparatore->text(),
                           .fixedLength = ButtonLunghezzaFissa->isChecked(),
                           .headings = !CheckSaltaIntestazioni->isChecked(),
                           .qualifiedHeadings = CheckQualificaCampi->isChecked(),
                           .fullMemos = fullMemos_,
                           .plainRtf = CheckRTFInChiaro->isChecked(),
                           .lineBreakTag = EditTag->text()},
                .program = EditEsegExcel->text(),
                .preset = EditExcelPreimpostato->text()};
    // Comes last, since ask() returns request_ as soon as the dialog has closed.
    accept();
}

} // namespace torvi::query

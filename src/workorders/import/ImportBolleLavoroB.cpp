/*
 * Builds the window that runs the work-order import and keeps its settings in step with what is
 * typed. An edit writes straight into the settings object, so a press of the acquire button hands
 * the run the current values without gathering them first. The run works inside the click handler
 * and reports through two callbacks, one for log lines and one for progress. The progress callback
 * repaints the window itself, since the handler does not return to the event loop until the run
 * ends.
 */
#include "workorders/import/ImportBolleLavoroB.h"

#include "automation/StartRoad.h"
#include "platform/files/Paths.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Messages.h"
#include "session/windows/SelDir.h"
#include "workorders/import/ImportRun.h"

#include <QScopeGuard>

namespace torvi {
namespace {

// Least time between two repaints, so that a file of many records does not spend its import on
// painting.
constexpr int paintIntervalMs = 100;

QPushButton* folderButton(const QString& name, const QString& caption, QLineEdit* edit)
{
    QPushButton* button = ui::button(name, caption, QStyle::SP_DirOpenIcon);
    button->setStyleSheet("text-align: left; padding: 4px 8px");
    // Measured on the longer of the two captions, so that both folder buttons get the same minimum
    // width.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance("Cartella acquisiti") + 48);
    // Any answer but Ok leaves the edit as it was.
    ui::onClick(button, [edit] {
        TSelDirForm picker(edit->window(), edit->text());
        if (picker.showModal() == ui::Answer::Ok)
            edit->setText(files::withSeparator(picker.PercorsoSelezionato));
    });
    return button;
}

} // namespace

TImportBolleLavoroBForm::TImportBolleLavoroBForm(TDataModuleTorviRobo& module)
    : FeatureWindow(module, "Import bolle lavoro")
{
    ui::loadIcon(this, "Grafica/TORVINA7.ICO");
    QPushButton* acquire = ui::button("ButtonAcquisisci", "Acquisisci", QStyle::SP_DialogApplyButton);
    QPushButton* leave = ui::button("ButtonChiudi", "Chiudi", QStyle::SP_DialogCloseButton);
    ui::onClick(acquire, [this] { ButtonAcquisisciClick(); });
    ui::onClick(leave, [this] { close(); });

    QLayout* folders = folderRows();
    QLayout* documents = documentGroups();
    QWidget* ftp = ftpPanel();
    setLayout(ui::column({folders, documents, CheckBoxFTP, ftp, ui::grow(MemoLog),
                          ui::row({CheckBoxStampaSeriali, ui::stretch, BarraProgresso, acquire, leave})}));
    BarraProgresso->setMinimumWidth(240);
    BarraProgresso->hide();
    // Set before the handler is connected, so loading the tick does not run it; the panel's first
    // state is set by hand for that reason.
    CheckBoxFTP->setChecked(settings_.usesFtp);
    ftp->setVisible(settings_.usesFtp);
    // The assignment inside the argument makes one tick both store the choice and show or hide the
    // panel.
    ui::onAction(CheckBoxFTP, &QCheckBox::toggled, this,
                 [this, ftp](bool ticked) { ftp->setVisible(settings_.usesFtp = ticked); });
    resize(820, 640);
    acquire->setFocus();
}

QLineEdit* TImportBolleLavoroBForm::settingEdit(const QString& name, QString ImportSettings::*setting)
{
    auto* edit = ui::named<QLineEdit>(name, settings_.*setting);
    // textChanged fires for setText too, unlike textEdited, so a folder chosen with the picker
    // reaches the settings just as a typed one does.
    connect(edit, &QLineEdit::textChanged, this,
            [this, setting](const QString& text) { settings_.*setting = text; });
    return edit;
}

QLayout* TImportBolleLavoroBForm::folderRows()
{
    QLineEdit* work = settingEdit("EditCartellaLavoro", &ImportSettings::workFolder);
    QLineEdit* acquired = settingEdit("EditCartellaAcquisiti", &ImportSettings::acquiredFolder);
    return ui::form(
        {{folderButton("SpeedButtonCartellaLavoro", "Cartella lavoro", work), work},
         {folderButton("SpeedButtonCartellaAcquisiti", "Cartella acquisiti", acquired), acquired}});
}

QLayout* TImportBolleLavoroBForm::documentGroups()
{
    QLayout* orders = ui::form({{"Linea", settingEdit("EditLinea", &ImportSettings::orderLine)},
                                {"Tipo doc.", settingEdit("EditTipoDoc", &ImportSettings::orderType)}});
    QLayout* notes =
        ui::form({{"Fornitore", settingEdit("EditFornitorePelQJ", &ImportSettings::hideSupplier)},
                  {"Linea", settingEdit("EditLineaCarPelQJ", &ImportSettings::noteLine)},
                  {"Tipo doc.", settingEdit("EditTipoDocCarPelQj", &ImportSettings::noteType)}});
    return ui::row({ui::group("Ordini cliente", orders), ui::group("Ddt carico", notes)});
}

QWidget* TImportBolleLavoroBForm::ftpPanel()
{
    QLineEdit* password = settingEdit("EditFTPPwd", &ImportSettings::ftpPassword);
    password->setEchoMode(QLineEdit::Password);
    password->setStyleSheet("lineedit-password-character: 42"); // '*'
    QLineEdit* days = settingEdit("EditFTPGiorni", &ImportSettings::ftpDays);
    // Seven digits bound only the width; whether the text is a number is checked when a run
    // fetches from ftp.
    days->setMaximumWidth(days->fontMetrics().horizontalAdvance("0000000"));

    QFormLayout* rows =
        ui::form({{"Server ftp", settingEdit("EditFTPServer", &ImportSettings::ftpServer)},
                  {"Utente ftp", settingEdit("EditFTPUtente", &ImportSettings::ftpUser)},
                  {"Password ftp", password},
                  {"Percorso ftp", settingEdit("EditFTPPercorso", &ImportSettings::ftpFolder)}});
    rows->addRow(ui::row({"Giorni offset per eliminazione vecchie cartelle su ftp", days, ui::stretch}));
    return ui::panel("PanelFTP", rows);
}

void TImportBolleLavoroBForm::ButtonAcquisisciClick()
{
    const ui::Busy busy(this);
    // Runs on every way out, also when the import throws.
    const auto hideProgress = qScopeGuard([this] { BarraProgresso->hide(); });
    const auto log = [this](const QString& line) { MemoLog->appendPlainText(ui::displayed(line)); };
    MemoLog->clear();
    // A new run for each press starts its counts afresh, while the history belongs to the window
    // and outlives the run.
    ImportRun import({session(), documents_, settings_, history_, log},
                     [this](int done, int total) { showProgress(done, total); });
    try {
        import.run(CheckBoxStampaSeriali->isChecked() ? ImportRun::Labels::Print : ImportRun::Labels::Skip);
    } catch (const Error& error) {
        // The memo keeps the reason among the run's other lines; the error then goes on to the
        // caller.
        log(messageOf(error));
        throw;
    }
}

void TImportBolleLavoroBForm::showProgress(int done, int total)
{
    // The last step is painted whatever the time, so the bar ends full. With 500 records at 10 ms
    // each, roughly one step in ten is painted.
    if (done < total && sincePainted_.isValid() && !sincePainted_.hasExpired(paintIntervalMs))
        return;
    // The total differs from one use to the next, the records of each file and then the labels, so
    // the range is set again at each paint.
    BarraProgresso->setRange(0, total);
    BarraProgresso->setValue(done);
    BarraProgresso->show();
    ui::keepPainting();
    sincePainted_.start();
}

void ShowImportBolleLavoroBForm(int userNumber, int windowKey)
{
    openFeatureWindow<TImportBolleLavoroBForm>(userNumber, windowKey);
}

} // namespace torvi

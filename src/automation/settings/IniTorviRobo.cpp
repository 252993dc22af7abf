#include "automation/settings/IniTorviRobo.h"

#include "automation/StartRoad.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Dates.h"
#include "session/windows/SelDir.h"

#include <QTabBar>

namespace torvi {
namespace {

using Module = TDataModuleTorviRobo;

struct PathSetting {
    const char* edit;
    const char* caption;
    const char* nameInWarning;
    QString (Module::*get)() const;
    bool (Module::*set)(const QString&);
    bool isProgram = false;
};

// In the order in which they are checked; the start date comes after the first three.
constexpr int pathsBeforeDate = 3;
constexpr PathSetting pathSettings[] = {
    {"Pg1_EditDirOrigine", "Directory origine", "Directory origine", &Module::GetAcqFileOrd_DirOrigine,
     &Module::SetAcqFileOrd_DirOrigine},
    {"Pg1_EditDirDestinazione", "Directory destinazione", "Directory destinazione",
     &Module::GetAcqFileOrd_DirDestinazione, &Module::SetAcqFileOrd_DirDestinazione},
    {"Pg1_EditDirStorico", "Directory storico", "Directory storico", &Module::GetAcqFileOrd_DirStorico,
     &Module::SetAcqFileOrd_DirStorico},
    {"Pg1_EditDirArtNoCommesse", "Directory articoli senza commesse", "Directory articoli senza commesse",
     &Module::GetMappaFileDxfDirArtNoCommesse, &Module::SetMappaFileDxfDirArtNoCommesse},
    {"Pg2_EditDirFileLavoro", "Directory file lavoro", "Directory file lavoro",
     &Module::GetConvDxf_DirFileLavoro, &Module::SetConvDxf_DirFileLavoro},
    {"Pg2_EditDirFileLavoroBase", "Directory file lavoro base", "Directory file lavoro base",
     &Module::GetConvDxf_DirFileLavoroBase, &Module::SetConvDxf_DirFileLavoroBase},
    {"Pg2_EditProgrammaConverter", "Percorso e nome programma converter", "Programma converter",
     &Module::GetConvDxf_ProgrammaConverter, &Module::SetConvDxf_ProgrammaConverter, true},
    {"Pg2_EditDirStoSHC", "Directory storico SHC", "Directory storico SHC", &Module::GetConvDxf_DirStoSHC,
     &Module::SetConvDxf_DirStoSHC},
    {"Pg2_EditDirStoLAY", "Directory storico LAY", "Directory storico LAY", &Module::GetConvDxf_DirStoLAY,
     &Module::SetConvDxf_DirStoLAY},
    {"Pg3_EditAtomOrders", "Atom Orders", "Directory Atom Orders", &Module::GetAtom_DirOrders,
     &Module::SetAtom_DirOrders},
    {"Pg3_EditAtomArticles", "Atom Articles", "Directory Atom Articles", &Module::GetAtom_DirArticles,
     &Module::SetAtom_DirArticles},
    {"Pg3_EditAtomProcessedOrders", "Atom Processed Orders", "Directory Atom Processed Orders",
     &Module::GetAtom_DirProcessedOrders, &Module::SetAtom_DirProcessedOrders},
    {"Pg3_EditAtomFailedOrders", "Atom Failed Orders", "Directory Atom Failed Orders",
     &Module::GetAtom_DirFailedOrders, &Module::SetAtom_DirFailedOrders},
    {"Pg3_EditAtomLayouts", "Atom Layouts", "Directory Atom Layouts", &Module::GetAtom_DirLayouts,
     &Module::SetAtom_DirLayouts},
    {"Pg3_EditAtomSelectedOrder", "Atom Selected Order", "Directory Selected Order",
     &Module::GetAtom_DirSelectedOrder, &Module::SetAtom_DirSelectedOrder},
};

const PathSetting& settingOf(const QString& edit)
{
    return *std::ranges::find_if(pathSettings, [&](const PathSetting& each) { return edit == each.edit; });
}

QLineEdit* editOf(const QWidget* window, const PathSetting& setting)
{
    return window->findChild<QLineEdit*>(setting.edit);
}

/// The captions of a page form one column.
QPushButton* asCaption(QPushButton* button, QStyle::StandardPixmap picture)
{
    button->setIcon(button->style()->standardIcon(picture));
    button->setStyleSheet("text-align: left; padding: 4px 8px");
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance("Percorso e nome programma converter") +
                            48);
    return button;
}

QPushButton* focusButton(const QString& name, const QString& caption, QWidget* control)
{
    return asCaption(ui::focusButton(name, caption, control), QStyle::SP_ArrowRight);
}

void pickProgramInto(QLineEdit* edit)
{
    if (const auto path = ui::ask({ui::Prompt::Kind::FileToOpen, "Programma converter",
                                   "Tutti i file (*);;Exe files (*.exe)", edit->text()}))
        edit->setText(*path);
}

void addPaths(QFormLayout* page, std::initializer_list<QString> editNames)
{
    for (const QString& name : editNames) {
        const PathSetting& setting = settingOf(name);
        auto* edit = ui::named<QLineEdit>(name);
        QPushButton* button = asCaption(ui::button(QString(name).replace("Edit", "Button"), setting.caption),
                                        setting.isProgram ? QStyle::SP_FileIcon : QStyle::SP_DirOpenIcon);
        ui::onClick(button, std::bind(setting.isProgram ? pickProgramInto : pickFolderInto, edit));
        page->addRow(button, edit);
    }
}

QWidget* pageOf(const QString& title, QFormLayout* rows)
{
    auto* page = new QWidget;
    page->setLayout(ui::column({ui::group(title, rows), ui::stretch}));
    return page;
}

} // namespace

TIniTorviRoboForm::TIniTorviRoboForm(TDataModuleTorviRobo& module)
    : FeatureWindow(module, "Inizializzazione automazioni")
{
    NotebookClient->setTabPosition(QTabWidget::South);
    NotebookClient->tabBar()->setObjectName("TabSetClient");
    NotebookClient->addTab(acquisitionPage(), "Pagina 1");
    NotebookClient->addTab(conversionPage(), "Pagina 2");
    NotebookClient->addTab(exchangePage(), "Pagina 3");

    QPushButton* ok = ui::button("ButtonOk", "Ok", QStyle::SP_DialogOkButton);
    QPushButton* cancel = ui::button("ButtonCancel", "Cancel", QStyle::SP_DialogCancelButton);
    ok->setDefault(true);
    ui::onClick(ok, [this] { ButtonOkClick(); });
    ui::onClick(cancel, [this] { close(); });
    setLayout(ui::column({ui::grow(NotebookClient), ui::row({ui::stretch, ok, cancel})}));
    resize(860, sizeHint().height());
    // The pages' layouts cannot pass on that a narrower window wraps the notes onto more lines.
    setMinimumHeight(height());

    load();
    editOf(this, pathSettings[0])->setFocus();
}

QWidget* TIniTorviRoboForm::acquisitionPage()
{
    QLabel* prefixNote = ui::caption(
        "(elencare, separati da virgola, i possibili prefissi degli articoli nei nomi dei file .dxf)");
    prefixNote->setWordWrap(true);
    Pg1_EditPrefissiArt->setMaxLength(64);
    Pg1_ComboLineaOrdCli->setMinimumContentsLength(12);

    QFormLayout* rows = ui::form({});
    addPaths(rows, {"Pg1_EditDirOrigine", "Pg1_EditDirDestinazione", "Pg1_EditDirStorico"});
    rows->addRow(focusButton("Pg1_ButtonLineaOrdCli", "Linea ord. cli. da monitorare", Pg1_ComboLineaOrdCli),
                 ui::row({Pg1_ComboLineaOrdCli, ui::stretch}));
    rows->addRow(
        focusButton("Pg1_ButtonDataInizioOrd", "Data inizio ord. da monitorare", Pg1_EditDataInizioOrd),
        ui::row({Pg1_EditDataInizioOrd, Pg1_CheckSoloOrdImp, ui::stretch}));
    rows->addRow(focusButton("Pg1_ButtonPrefissiArt", "Prefissi articoli", Pg1_EditPrefissiArt),
                 Pg1_EditPrefissiArt);
    rows->addRow(QString(), prefixNote);
    addPaths(rows, {"Pg1_EditDirArtNoCommesse"});
    return pageOf("Parametri per acquisizione file articoli ordini", rows);
}

QWidget* TIniTorviRoboForm::conversionPage()
{
    QFormLayout* rows = ui::form({});
    addPaths(rows, {"Pg2_EditDirFileLavoro", "Pg2_EditDirStoSHC", "Pg2_EditDirFileLavoroBase",
                    "Pg2_EditDirStoLAY", "Pg2_EditProgrammaConverter"});
    return pageOf("Parametri per posizionamento file lavoro", rows);
}

QWidget* TIniTorviRoboForm::exchangePage()
{
    Pg3_SpinTempoLimiteElabLay->setRange(INT_MIN, INT_MAX);
    QFormLayout* rows = ui::form({});
    addPaths(rows, {"Pg3_EditAtomOrders", "Pg3_EditAtomArticles", "Pg3_EditAtomProcessedOrders",
                    "Pg3_EditAtomFailedOrders", "Pg3_EditAtomLayouts", "Pg3_EditAtomSelectedOrder"});
    rows->addRow(ui::row({"Tempo limite di elaborazione macchina per bolla (secondi):",
                          Pg3_SpinTempoLimiteElabLay, ui::stretch}));
    return pageOf("Percorsi per scambio dati con macchina taglio", rows);
}

void TIniTorviRoboForm::load()
{
    for (const PathSetting& setting : pathSettings)
        editOf(this, setting)->setText((module().*setting.get)());

    offerOrderLines(Pg1_ComboLineaOrdCli, module().GetAcqFileOrd_LineaOrdCli());
    const QDate start = module().GetAcqFileOrd_DataInizioOrd();
    Pg1_EditDataInizioOrd->setText(DataValida(start) ? text::date(start) : QString());
    Pg1_CheckSoloOrdImp->setChecked(module().GetAcqFileOrd_FlagSoloOrdImp());
    Pg1_EditPrefissiArt->setText(module().GetAcqFileOrd_PrefissiArt());
    const int seconds = module().GetAtom_TempoElabBolla();
    Pg3_SpinTempoLimiteElabLay->setValue(seconds != 0 ? seconds : Module::defaultSecondsPerWorkOrder);
}

void TIniTorviRoboForm::ButtonOkClick()
{
    if (!check())
        return;
    if (!save())
        throw Error(
            "Impossibile salvare le impostazioni: potrebbero essere in modifica da un altro utente, o il server del database non è raggiungibile. Riprovare.");
    close();
}

bool TIniTorviRoboForm::check()
{
    for (const PathSetting& setting : pathSettings) {
        if (&setting == pathSettings + pathsBeforeDate &&
            StringaInData(Pg1_EditDataInizioOrd->text()) == unreadableDate)
            return refuse(Pg1_EditDataInizioOrd, "Data inizio ord. da monitorare non valida");
        QLineEdit* edit = editOf(this, setting);
        const QString path = edit->text();
        if (!path.isEmpty() && !(setting.isProgram ? TFile::Exists(path) : TDirectory::Exists(path)))
            return refuse(edit, text::format("%s \"%s\" %s", setting.nameInWarning, path,
                                             setting.isProgram ? "non trovato" : "non trovata"));
    }
    return true;
}

bool TIniTorviRoboForm::refuse(QWidget* control, const QString& message)
{
    for (int page = 0; page < NotebookClient->count(); ++page) {
        if (NotebookClient->widget(page)->isAncestorOf(control))
            NotebookClient->setCurrentIndex(page);
    }
    control->setFocus();
    ui::warn(message);
    return false;
}

bool TIniTorviRoboForm::save()
{
    const auto path = [this](const char* edit) {
        return [this, &setting = settingOf(edit)] {
            return (module().*setting.set)(editOf(this, setting)->text());
        };
    };
    // Each write commits; the first that fails stops the rest, and the operator is told.
    const std::function<bool()> writes[] = {
        path("Pg1_EditDirOrigine"),
        path("Pg1_EditDirDestinazione"),
        path("Pg1_EditDirStorico"),
        [this] { return module().SetAcqFileOrd_LineaOrdCli(Pg1_ComboLineaOrdCli->currentText()); },
        [this] { return module().SetAcqFileOrd_DataInizioOrd(StringaInData(Pg1_EditDataInizioOrd->text())); },
        [this] { return module().SetAcqFileOrd_FlagSoloOrdImp(Pg1_CheckSoloOrdImp->isChecked()); },
        [this] { return module().SetAcqFileOrd_PrefissiArt(Pg1_EditPrefissiArt->text()); },
        path("Pg2_EditDirFileLavoro"),
        path("Pg2_EditDirFileLavoroBase"),
        path("Pg2_EditProgrammaConverter"),
        path("Pg3_EditAtomOrders"),
        path("Pg3_EditAtomArticles"),
        path("Pg3_EditAtomProcessedOrders"),
        path("Pg3_EditAtomFailedOrders"),
        path("Pg3_EditAtomLayouts"),
        path("Pg3_EditAtomSelectedOrder"),
        [this] { return module().SetAtom_TempoElabBolla(Pg3_SpinTempoLimiteElabLay->value()); },
        path("Pg2_EditDirStoSHC"),
        path("Pg2_EditDirStoLAY"),
        path("Pg1_EditDirArtNoCommesse"),
    };
    return std::ranges::all_of(writes, [](const auto& write) { return write(); });
}

void ShowIniTorviRoboForm(int userNumber, int windowKey)
{
    openFeatureWindow<TIniTorviRoboForm>(userNumber, windowKey);
}

} // namespace torvi

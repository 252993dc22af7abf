#include "grid/print/StQZVGrid.h"

#include "platform/files/Files.h"
#include "platform/process/Companion.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/Actions.h"
#include "session/print/PrintRequest.h"

#include <QAction>
#include <QScopeGuard>

namespace torvi {
namespace {

constexpr int fontSizes[] = {6, 8, 10, 12};
constexpr int mediumFont = 2;

} // namespace

QString TQZVGridStampa::projectPath() const
{
    return (binFolder.isEmpty() ? files::hostFolder() : files::withSeparator(binFolder) + "report\\") +
           fileName;
}

void TQZVGridStampa::print(const grid::PrintOptions& options, Mode mode) const
{
    files::writeAtomically(projectPath(), text::toWindows1252(grid::printProject(look, options)));
    const auto deleteProject = qScopeGuard([this] { TFile::Delete(projectPath()); });
    const PrintRequest request{
        .SQLStampa = sql, .NomeReport = projectPath(), .TitoloStampa = title(), .edit = mode == Mode::Edit};
    try {
        const process::Companion library(printLibrary);
        if (auto* show = library.function<PrintEntryPoint>(printEntryPoint))
            show(user, 0, request.asElement());
    } catch (const std::exception& error) {
        ui::showError("Errore nell'accesso alla DLL KoVu:\r\n" + messageOf(error));
    }
}

TStQZVGridForm::TStQZVGridForm(QWidget* owner, const TQZVGridStampa& job) : Dialog(owner, job.title())
{
    setFont(owner->font());
    QPushButton* preview = ui::button("ButtonAnteprima", "Anteprima", QStyle::SP_FileDialogContentsView);
    preview->setDefault(true);
    ui::onClick(preview, [this, job] { job.print(options(), TQZVGridStampa::Mode::Preview); });

    auto* edit = ui::named<QAction>("Aprieditazionereportassistenzatecnica1",
                                    "Apri editazione report (assistenza tecnica)", this);
    ui::onTrigger(edit, [this, job] { job.print(options(), TQZVGridStampa::Mode::Edit); });
    addAction(edit);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    setLayout(ui::column(
        {headingGroup(), optionsGroup(), ui::stretch,
         ui::row({ui::stretch, preview, answerButton("ButtonChiudi", "Chiudi", ui::Answer::Cancel)})}));
    resize(800, sizeHint().height());
    ui::centreOnScreen(this);
    EditIntestazione1->setFocus();
}

QWidget* TStQZVGridForm::headingGroup()
{
    RadioAllineaIntestazione->setIndex(0);
    QGroupBox* group = ui::group(
        "Intestazione",
        ui::row({ui::grow(ui::form({{"Riga 1:", EditIntestazione1}, {"Riga 2:", EditIntestazione2}})),
                 RadioAllineaIntestazione}));
    group->setObjectName("GroupIntestazione");
    return group;
}

QWidget* TStQZVGridForm::optionsGroup()
{
    RadioOrientamentoPagina->setIndex(0);
    RadioDimensioneFont->setIndex(mediumFont);
    CheckForzaUltimaColonna->setChecked(true);
    QGroupBox* group = ui::group(
        "Opzioni stampa",
        ui::row(
            {ui::grow(ui::column(
                 {RadioOrientamentoPagina, CheckNumeraPagine, CheckTroncaTesti, CheckForzaUltimaColonna,
                  "(verrà utilizzato tutto lo spazio disponibile in stampa, troncando l'ultima colonna)"})),
             RadioDimensioneFont}));
    group->setObjectName("GroupOpzioni");
    return group;
}

grid::PrintOptions TStQZVGridForm::options() const
{
    return {.heading1 = EditIntestazione1->text(),
            .heading2 = EditIntestazione2->text(),
            .centresHeading = RadioAllineaIntestazione->index() == 1,
            .landscape = RadioOrientamentoPagina->index() == 1,
            .fontSize = fontSizes[RadioDimensioneFont->index()],
            .numbersPages = CheckNumeraPagine->isChecked(),
            .cutsTexts = CheckTroncaTesti->isChecked(),
            .forcesLastColumn = CheckForzaUltimaColonna->isChecked()};
}

} // namespace torvi

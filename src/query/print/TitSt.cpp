#include "query/print/TitSt.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/ui/Actions.h"

#include <QFontDialog>

namespace torvi::query {
namespace {

void requireBareName(const QString& name)
{
    if (!name.isEmpty() && !files::isPlainName(name))
        throw Error(
            text::format("Nome file report \"%s\" non valido: indicare solo il nome, senza percorso", name));
}

} // namespace

TTitStForm::TTitStForm(QWidget* owner, const QString& title, QString company, QString reportFolder,
                       const std::optional<QFont>& answerFont)
    : Dialog(owner, "Dialog"), company_(std::move(company)), reportFolder_(std::move(reportFolder)),
      advancedFont_(answerFont.value_or(QFont("Arial", 8))),
      RadioGroup1(new ui::RadioGroup("RadioGroup1", "Tipo report:",
                                     {"Avanzato personalizzabile (tecn. Combit (R))",
                                      "Semplice personalizzabile (tecn. Combit (R))",
                                      "Semplice/Veloce (tecn. Cristal Report (TM))"})),
      RadioGroup2(
          new ui::RadioGroup("RadioGroup2", "Orientamento:", {"Stampa Verticale", "Stampa Orizzontale"}))
{
    arrange();
    EditTitolo->setText(title);
    load();

    const auto changed = [this] { CambiamentoOpzioni(); };
    RadioGroup1->onChoice([this] { RadioGroup1Click(); });
    RadioGroup2->onChoice(changed);
    ui::onClick(CheckNumeraPagine, changed);
    ui::onClick(CheckStampaMemoEstesi, changed);
    ui::onClick(ButtonSfoglia, [this] { ButtonSfogliaClick(); });
    ui::onClick(ButtonFontStampa, [this] { ButtonFontStampaClick(); });
    EditTitolo->setFocus();
}

void TTitStForm::arrange()
{
    EditNumeroRigheStQuery->setFixedWidth(60);
    setLayout(ui::column({
        ui::form({{"Titolo:", EditTitolo}, {"Note def.:", EditNoteDefault}}),
        ui::row({ui::grow(RadioGroup1), RadioGroup2}),
        ui::row({CheckNumeraPagine, CheckStampaMemoEstesi, ui::stretch, LabelNumeroRighe,
                 EditNumeroRigheStQuery}),
        ui::row({"Nome file report:", EditNomeReport, ButtonSfoglia}),
        ui::stretch,
        ui::row({ButtonFontStampa, ButtonEditReport, ui::stretch, answerButton("OKBtn", "OK", ui::Answer::Ok),
                 answerButton("CancelBtn", "Annulla", ui::Answer::Cancel)}),
    }));
    resize(660, sizeHint().height());
    ui::centreOnScreen(this);
}

void TTitStForm::load()
{
    const PrintOptions stored = PrintOptions::load(company_);
    EditNumeroRigheStQuery->setText(stored.RigheStampaQuery);
    EditNoteDefault->setText(stored.NoteStampaDefault);
    CheckNumeraPagine->setChecked(true);
    CheckStampaMemoEstesi->setChecked(stored.StampaMemoEstesi);
    RadioGroup1->setIndex(static_cast<int>(stored.TipoStampa));
    RadioGroup2->setIndex(stored.landscape);
    RadioGroup1Click();
    if (!stored.ReportQuery.isEmpty())
        EditNomeReport->setText(stored.ReportQuery);
}

PrintOptions TTitStForm::options() const
{
    return {.RigheStampaQuery = EditNumeroRigheStQuery->text(),
            .ReportQuery = EditNomeReport->text(),
            .NoteStampaDefault = EditNoteDefault->text(),
            .StampaMemoEstesi = CheckStampaMemoEstesi->isChecked(),
            .TipoStampa = kind(),
            .landscape = RadioGroup2->index() == 1};
}

void TTitStForm::RadioGroup1Click()
{
    const bool advanced = kind() == PrintKind::Advanced, simple = kind() == PrintKind::Simple,
               fast = kind() == PrintKind::SimpleFast;
    ButtonFontStampa->setVisible(advanced || simple);
    ButtonEditReport->setVisible(advanced);
    RadioGroup2->setVisible(advanced);
    LabelNumeroRighe->setVisible(simple || fast);
    EditNumeroRigheStQuery->setVisible(simple || fast);
    EditNomeReport->setText(fast ? "TEXT" : "");
    if (advanced || simple)
        printFont_ = advanced ? advancedFont_ : QFont("Courier New", 8);
}

void TTitStForm::ButtonSfogliaClick()
{
    const QString filter = kind() == PrintKind::SimpleFast ? "File report Crystal Report (*.rpt)"
                                                           : "File report List & Label (*.lst)";
    const QString folder = files::resolve(reportFolder_);
    const auto path =
        ui::ask({ui::Prompt::Kind::FileToOpen, "Nome file report", filter + ";;Tutti i file (*.*)", folder});
    if (!path)
        return;
    if (!files::isSame(files::resolve(files::folderOf(*path)), folder))
        return ui::showMessage("Attenzione: Sono ammessi report presenti nella directory " + reportFolder_);
    EditNomeReport->setText(files::stemOf(*path));
}

void TTitStForm::ButtonFontStampaClick()
{
    bool confirmed = false;
    const QFont chosen = QFontDialog::getFont(&confirmed, printFont_, this);
    if (!confirmed)
        return;
    printFont_ = chosen;
    CambiamentoOpzioni();
}

bool TTitStForm::mayClose(ui::Answer answer)
{
    if (answer == ui::Answer::Ok) {
        requireBareName(EditNomeReport->text());
        options().save(company_);
    }
    return true;
}

QString reportPath(const QString& reportFolder, const QString& name, const QString& extension)
{
    requireBareName(name);
    return files::join(reportFolder, name + extension);
}

} // namespace torvi::query

#include "automation/mapping/dialogs/AcqFileDaMappare.h"

#include "automation/Attempt.h"
#include "automation/BusyPanel.h"
#include "automation/mapping/dialogs/AcqFileRiep.h"
#include "automation/mapping/dialogs/ArtNoOrd.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/OpenSession.h"
#include "session/search/ExternalSearch.h"

namespace torvi {
namespace {

constexpr char daysSetting[] = "TorviRobo_MappaFile_GGAnalisi";

int storedDays(SessionCell session)
{
    constexpr int defaultDays = 30;
    const int days = text::parseInteger(session->ValoreTabX(daysSetting)).value_or(defaultDays);
    return days < 0 ? defaultDays : days;
}

bool refuse(const QString& reason)
{
    ui::warn(reason);
    return false;
}

} // namespace

TMappaFileDxFAcqFileDaMappareForm::TMappaFileDxFAcqFileDaMappareForm(QWidget* owner,
                                                                     TDataModuleTorviRobo& module,
                                                                     TAcqFileArrivo& Arrivo,
                                                                     const IncomingDrawing& drawing)
    : ui::Dialog(owner, "Nuova mappatura"), module_(module), acquisition_(Arrivo), file_(drawing.file)
{
    QLabel* question =
        ui::label("LabelFile", text::format("File %s (%d di %d) non mappato\nInserire la sua mappatura?",
                                            file_.name, drawing.Contatore, Arrivo.NumeroFile));
    question->setWordWrap(true);
    ui::setBold(question);
    QPushButton* automatic = ui::button("ButtonMappaturaAutomatica", "Mappatura automatica");
    ui::onClick(automatic, [this] { mapAutomatically(); });
    SpinEditGiorniAnalisi->setRange(INT_MIN, INT_MAX);
    SpinEditGiorniAnalisi->setValue(storedDays(module.session()));

    setLayout(ui::column({question, fields(),
                          ui::row({automatic, ui::stretch, ui::label("Label1", "N° giorni analisi ordini:"),
                                   SpinEditGiorniAnalisi}),
                          ui::stretch,
                          ui::row({ui::stretch, answerButton("ButtonYes", "Yes", ui::Answer::Yes),
                                   answerButton("ButtonNo", "No", ui::Answer::No),
                                   answerButton("ButtonCancel", "Cancel", ui::Answer::Cancel)})}));
    resize(560, 220);
    EditArticolo->setFocus();
}

QLayout* TMappaFileDxFAcqFileDaMappareForm::fields()
{
    QPushButton* article = ui::button("ButtonArticolo", "Articolo", QStyle::SP_FileDialogContentsView);
    QPushButton* model = ui::button("ButtonModello", "Modello", QStyle::SP_ArrowRight);
    model->setFocusPolicy(Qt::NoFocus);
    ui::onClick(article, [this] { searchArticle(); });
    ui::onClick(model, [this] { EditModello->setFocus(); });
    StaticArticolo->setReadOnly(true);
    StaticArticolo->setFocusPolicy(Qt::NoFocus);
    EditModello->setMaxLength(longestMappedName);

    TimerArticolo.setInterval(200);
    ui::onAction(&TimerArticolo, &QTimer::timeout, this, [this] { showDescription(); });
    ui::onAction(EditArticolo, &QLineEdit::textEdited, this, [this] {
        StaticArticolo->clear();
        TimerArticolo.start();
    });
    return ui::form({{article, ui::row({ui::grow(EditArticolo, 2), ui::grow(StaticArticolo, 3)})},
                     {model, ui::row({ui::grow(EditModello, 2), ui::grow(new QWidget, 3)})}});
}

bool TMappaFileDxFAcqFileDaMappareForm::mayClose(ui::Answer answer)
{
    if (answer == ui::Answer::Yes && !takeTyped())
        return false;
    module_.session()->SettaValoreTabX(daysSetting, QString::number(SpinEditGiorniAnalisi->value()));
    return true;
}

std::optional<QString> TMappaFileDxFAcqFileDaMappareForm::description() const
{
    const auto article =
        db::Transaction(module_.GetDatabase())
            .first("select DESCRIZIONE1 from ANAMAG where CODICE = :code", {{"code", EditArticolo->text()}});
    return article ? std::optional(article->text("DESCRIZIONE1")) : std::nullopt;
}

void TMappaFileDxFAcqFileDaMappareForm::showDescription()
{
    TimerArticolo.stop();
    StaticArticolo->setText(description().value_or(QString()));
    StaticArticolo->setCursorPosition(0);
}

void TMappaFileDxFAcqFileDaMappareForm::searchArticle()
{
    TQZVRicerca search;
    search.NomeTabella = "ANAMAG";
    search.CodiceProgetto = productCode;
    search.SituazioneQZVGrid = 4;
    search.SituazioneForm = 3;
    search.CampiRic.AggiungiCampoRic("CODICE", "Codice");
    search.CampiRic.AggiungiCampoRic("DESCRIZIONE1", "Descrizione");
    search.CampiRitorno = {"CODICE"};
    if (const auto code = AvviaRicercaEsterna(search, module_.session()->NumUser); code && !code->isEmpty()) {
        EditArticolo->setText(*code);
        showDescription();
    }
}

bool TMappaFileDxFAcqFileDaMappareForm::takeTyped()
{
    const QString article = EditArticolo->text(), model = EditModello->text();
    if (article.isEmpty())
        return refuse("Inserire un articolo");
    if (!description())
        return refuse(text::format("Articolo %d non trovato", article));
    if (const auto other = acquisition_.CercaFileMappato(article, model))
        return refuse(text::format(
            "Attenzione: abbiamo già una mappatura per questo articolo/modello basata su un file diverso denominato %s",
            *other));
    combinations = {{article, model}};
    return true;
}

void TMappaFileDxFAcqFileDaMappareForm::mapAutomatically()
{
    std::vector<TMappaAuto::Order> orders;
    try {
        const BusyPanel panel(this, "Analisi ordini", true);
        orders =
            TMappaAuto{file_.path, SpinEditGiorniAnalisi->value(), panel.bar()}.Esegui(module_.GetDatabase());
    } catch (const Error& error) {
        return askWhatToDo(messageOf(error));
    }
    if (TMappaFileDxFAcqFileRiepForm(this, file_.name, orders).showModal() == ui::Answer::Ok &&
        takeProposed(orders))
        accept();
}

bool TMappaFileDxFAcqFileDaMappareForm::takeProposed(const std::vector<TMappaAuto::Order>& orders)
{
    combinations.clear();
    for (const auto& [date, number, combination] : orders) {
        if (std::ranges::find(combinations, combination) != combinations.end())
            continue;
        if (const auto other = acquisition_.CercaFileMappato(combination.Articolo, combination.Modello))
            return refuse(text::format(
                "Attenzione: abbiamo già una mappatura per l'articolo \"%s\" e modello \"%s\" basata su un file diverso denominato \"%s\"",
                combination.Articolo, combination.Modello, *other));
        combinations.push_back(combination);
    }
    return true;
}

void TMappaFileDxFAcqFileDaMappareForm::askWhatToDo(const QString& reason)
{
    using Choice = TMappaFileDxfArtNoOrdForm::Choice;
    TMappaFileDxfArtNoOrdForm question(this, file_.name, reason);
    question.showModal();
    if (question.Scelta == Choice::Move && !attempt({}, [this] { acquisition_.setAside(file_); }))
        return;
    finish(question.Scelta == Choice::Stop ? ui::Answer::Cancel : ui::Answer::No);
}

} // namespace torvi

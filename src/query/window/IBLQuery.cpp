#include "query/window/IBLQuery.h"

#include "query/RecordReturn.h"
#include "query/chart/Grafico.h"
#include "query/export/AnswerExporter.h"
#include "query/history/LinkedQueries.h"
#include "query/window/AnswerPage.h"
#include "query/window/DefinitionPage.h"

#include <QKeyEvent>
#include <QStackedWidget>

namespace torvi::query {

TIBLQueryForm::TIBLQueryForm(db::Transaction& transaction, db::TableDataset& table, QueryOptions options)
    : Dialog(nullptr, companyCaption("Query", options.DittaCorrente)), options_(std::move(options)),
      openerTable_(table), settings_(options_.Utente, options_.DittaCorrente),
      engine_(transaction, table.tableName(), options_.DirectoryDiLavoro, options_.Utente),
      TabIntTmp(RiempiTabIntTmp(engine_.fieldsOf(engine_.TabPrincipale))), TabRispTmp(transaction),
      stored_(options_.history
                  ? std::make_unique<StoredQuery>(engine_, TabIntTmp, TabRispTmp, *options_.history)
                  : nullptr),
      pages_(new QStackedWidget),
      definitionPage_(new DefinitionPage(TabIntTmp, engine_, stored_.get(), options_.DittaCorrente)),
      answerPage_(new AnswerPage(TabRispTmp))
{
    setObjectName("IBLQueryForm");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    pages_->addWidget(definitionPage_);
    pages_->addWidget(answerPage_);
    setLayout(ui::column({pages_}));
    connectDefinitionPage();
    connectAnswerPage();
    resize(1000, 660);
    ui::centreOnScreen(this);
    showPage(definitionPage_);
}

// The pages refer to the members, which would otherwise die first.
TIBLQueryForm::~TIBLQueryForm()
{
    delete pages_;
}

void TIBLQueryForm::connectDefinitionPage()
{
    const auto asChange = [this](auto step) {
        return [this, step] { definitionPage_->change([&] { (this->*step)(); }); };
    };
    ui::onClick(definitionPage_->ButtonEsegui, asChange(&TIBLQueryForm::ButtonEseguiClick));
    ui::onTrigger(definitionPage_->Precedente, asChange(&TIBLQueryForm::PrecedenteClick));
    ui::onTrigger(definitionPage_->Successiva, asChange(&TIBLQueryForm::SuccessivaClick));
    ui::onClick(definitionPage_->ButtonChiudi, [this] { reject(); });
}

void TIBLQueryForm::connectAnswerPage()
{
    answerPage_->ButtonRitorna->setVisible(options_.recordReturn.has_value());
    ui::onClick(answerPage_->ButtonRitorna, [this] { ButtonRitornaClick(); });
    ui::onClick(answerPage_->ButtonRitornaQuery, [this] { ButtonRitornaQueryClick(); });
    ui::onClick(answerPage_->ButtonChiudi2, [this] { reject(); });
    ui::onClick(answerPage_->ButtonCappotta, [this] {
        if (options_.singleRecord && !options_.lookOnly) {
            singleRecordRequested_ = true;
            ButtonRitornaQueryClick();
        } else
            answerPage_->MostraUnRecord();
    });

    ui::onClick(answerPage_->ButtonEsporta, [this] {
        AnswerExporter(this, TabRispTmp, settings_, options_).ButtonEsportaClick(engine_.TabPrincipale);
    });
    ui::onClick(answerPage_->ButtonGrafico, [this] { TGraficoForm(this, TabRispTmp, options_).showModal(); });
    ui::onClick(answerPage_->ButtonStampa, [this] { ButtonStampaClick(); });
    connect(answerPage_, &AnswerPage::lookChanged, this, [this] { printer_.forgetProject(); });
}

void TIBLQueryForm::FormActivate()
{
    definitionPage_->change([this] {
        if (stored_)
            stored_->CheckArchiviStorico();
        const auto& [row, condition] = options_.preset;
        if (row > 0 && row <= TabIntTmp.size() && !condition.isEmpty() && TabIntTmp[row - 1].isField())
            TabIntTmp[row - 1].Condizione = condition;
    });
    if (options_.lookOnly) {
        answerPage_->VRVisualizza();
        showPage(answerPage_);
    }
    if (options_.EseguiSubito && options_.singleRecord)
        singleRecordRequested_ = true;
    if (options_.EseguiSubito || options_.lookOnly)
        ButtonEseguiClick();
}

void TIBLQueryForm::MostraBoolean(int value)
{
    ui::showMessage(QStringList{"False", "True"}.value(value, "Valore sconosciuto"));
}

// One Escape too many, after a dialog, must not throw the definition away.
void TIBLQueryForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        Dialog::keyPressEvent(event);
}

bool TIBLQueryForm::mayClose(ui::Answer answer)
{
    if (!stored_)
        return true;
    if (options_.lookOnly) {
        stored_->offerToSaveLook();
        return true;
    }
    if (pages_->currentWidget() == answerPage_)
        ButtonRitornaQueryClick();
    bool closes = false;
    definitionPage_->change([&] {
        if (!stored_->offerToSaveDefinition())
            return;
        closes = engine_.LivelloSuccessiva == 0 || answer == ui::Answer::Ok;
        if (!closes)
            stored_->PassaAQueryPrecedente(false);
    });
    return closes;
}

void TIBLQueryForm::showPage(QWidget* page)
{
    pages_->setCurrentWidget(page);
    page->setFocus();
}

bool TIBLQueryForm::ButtonEseguiClick()
{
    const ui::Busy busy(this);
    if (!TestQueryCollegate(engine_, TabIntTmp) || !engine_.EseguiInterrogazione(TabIntTmp, TabRispTmp))
        return false;
    if (stored_)
        stored_->RecuperaAspettodaStorico();
    showPage(answerPage_);
    answerPage_->SettaFormRisposta();
    if (std::exchange(singleRecordRequested_, false))
        answerPage_->MostraUnRecord();
    return true;
}

void TIBLQueryForm::ButtonRitornaQueryClick()
{
    showPage(definitionPage_);
    if (stored_)
        stored_->offerToSaveLook();
}

void TIBLQueryForm::ButtonRitornaClick()
{
    if (returnRecord(TabRispTmp, *options_.recordReturn, openerTable_))
        accept();
}

void TIBLQueryForm::ButtonStampaClick()
{
    PrintSource source{answerPage_->shownRows(), answerPage_->shownLook(), engine_.TabPrincipale,
                       answerPage_->chosenFont()};
    if (answerPage_->showsOneRecord())
        source.longestDato = answerPage_->longestDato();
    printer_.ButtonStampaClick(source);
}

void TIBLQueryForm::PrecedenteClick()
{
    if (engine_.LivelloSuccessiva > 0)
        stored_->PassaAQueryPrecedente(true);
    else
        reject();
}

void TIBLQueryForm::SuccessivaClick()
{
    if (stored_ && chainedNumber(TabIntTmp, successiveQuery))
        stored_->PassaAQuerySuccessiva();
    else
        ButtonEseguiClick();
}

} // namespace torvi::query

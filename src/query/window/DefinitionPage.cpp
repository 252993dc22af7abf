/*
 * Lets the operator edit a query definition in place, with the field list beside the buttons and
 * key legends. Buttons, menu items and keys wrap their work in change(), which posts the cell
 * being typed, runs the step and then refreshes the list and the F11/F12 hints. The steps
 * themselves therefore work mainly on definition_, which the page refers to but does not own.
 * Several of them first ask isLocked(), some refusing with a message and some silently. stored_
 * may be null, and moves along the chain of queries are then refused.
 */
#include "query/window/DefinitionPage.h"

#include "platform/text/Format.h"
#include "query/Questions.h"
#include "query/definition/ConditionTexts.h"
#include "query/definition/SideBySide.h"
#include "query/dialogs/BloccaQ.h"
#include "query/dialogs/FormulaDialogs.h"
#include "query/dialogs/IBAgg.h"
#include "query/dialogs/IBCamVis.h"
#include "query/dialogs/SqlScript.h"
#include "query/dialogs/TablePickers.h"
#include "query/history/LinkedQueries.h"
#include "query/window/ConditionKeys.h"
#include "query/window/FieldList.h"
#include "session/windows/QRaggruppamenti.h"

#include <QAction>
#include <QScopeGuard>

namespace torvi::query {

DefinitionPage::DefinitionPage(Definition& definition, const TIBFQuerForm& engine, StoredQuery* stored,
                               QString company)
    : Precedente(menuItem("Precedente", "Precedente", Qt::Key_F11)),
      Successiva(menuItem("Successiva", "Successiva", Qt::Key_F12)), definition_(definition), engine_(engine),
      stored_(stored), company_(std::move(company)), DBGrid1(new FieldList(definition))
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // copySql() leaves the definition as it is, but goes through change() so that text still being
    // typed is posted before the statement is built.
    ui::onTrigger(menuItem("CopiaSql", "Copia Sql nel clipboard"), [this] { change([this] { copySql(); }); });
    ui::onTrigger(menuItem("InserisciSomma", "Inserisci somma con raggruppamento corrente"),
                  [this] { change([this] { insertGroupedSum(); }); });

    // One handler for both double click and F3, so the two cannot drift apart.
    const auto toggle = [this] { change([this] { toggleShown(); }); };
    ui::onAction(DBGrid1, &QAbstractItemView::doubleClicked, this, toggle);
    ui::onKey(this, Qt::Key_F3, toggle);
    // Capturing the entry by reference works because conditionKeys() returns a static table that
    // outlives the page's handlers.
    for (const ConditionKey& key : conditionKeys())
        ui::onKey(this, key.key, [this, &key] { applyKey(key); });

    setLayout(ui::row(
        {ui::grow(DBGrid1), ui::panel("PanelComandi", ui::column({buttons(), legend(), ui::stretch}))}));
    layout()->setContentsMargins({});
    setFocusProxy(DBGrid1);
    MostraF11F12();
}

QLayout* DefinitionPage::buttons()
{
    ui::setBold(ButtonEsegui);
    QLayout* column = ui::column({
        ButtonEsegui,
        stepButton("ButtonSelezionaTutto", "&Seleziona Tutto", [this] { showAll(true); }),
        stepButton("ButtonDeselezionaTutto", "&Deselez. Tutto", [this] { showAll(false); }),
        ui::row({stepButton("ButtonCount", "COUNT", [this] { aggregate("COUNT", "TOT"); }),
                 stepButton("ButtonSum", "SUM", [this] { aggregate("SUM", "VALORE"); })}),
        stepButton("ButtonAggiungiT", "&Aggiungi tabella", [this] { ButtonAggiungiTClick(); }),
        stepButton("ButtonEliminaT", "E&limina tabella ", [this] { ButtonEliminaTClick(); }),
        stepButton("ButtonElabAvanzate", "Elab. a&vanzate", [this] { ButtonElabAvanzateClick(); }),
        ButtonChiudi,
    });
    column->setSpacing(4);
    return column;
}

QLayout* DefinitionPage::legend()
{
    QLayout* keys = ui::column({"F3 Selez/Deselez"});
    // Captions come from the same table as the handlers, so a key added there shows up here by
    // itself.
    for (const ConditionKey& key : conditionKeys())
        keys->addWidget(ui::caption(key.legend));
    keys->addWidget(LabelF11);
    keys->addWidget(LabelF12);
    QLayout* operators = ui::column({"like, IS NULL", "<, >, =, <>", "AND, OR, NOT", "+,-,*,/"});
    for (QLayout* lines : {keys, operators})
        lines->setSpacing(1);
    return ui::column({ui::group("TASTI:", keys), ui::group("OPERATORI:", operators),
                       ui::group("FORMATO DATE:", ui::column({"'gg/mm/aaaa'"}))});
}

// Makes a button whose step runs inside change(). The list takes the focus first, so that the
// operator is back in it afterwards instead of on the button.
QPushButton* DefinitionPage::stepButton(const QString& name, const QString& caption, ui::Handler step)
{
    QPushButton* button = ui::button(name, caption);
    ui::onClick(button, [this, step] {
        DBGrid1->setFocus();
        change(step);
    });
    return button;
}

// The constructor's initialiser list already calls this for Precedente and Successiva, so it may
// rely on the widget base but on no other member of this class.
QAction* DefinitionPage::menuItem(const QString& name, const QString& caption, const QKeySequence& key)
{
    auto* item = ui::named<QAction>(name, caption, this);
    item->setShortcut(key);
    addAction(item);
    return item;
}

// Wraps a step that may alter the definition. Posting comes first, so that the step sees the text
// the operator has just typed and the reload afterwards does not bring back an older one.
void DefinitionPage::change(const ui::Handler& step)
{
    DBGrid1->post();
    // Runs on each way out of the step, early returns and exceptions included. The level is
    // captured before the step: if it goes from 0 to 1, say, the rows belong to another query and
    // the list starts again at row 0.
    const auto show = qScopeGuard([this, level = engine_.LivelloSuccessiva] {
        DBGrid1->reload();
        if (engine_.LivelloSuccessiva != level)
            DBGrid1->goTo(0);
        MostraF11F12();
    });
    step();
}

void DefinitionPage::MostraF11F12()
{
    // The markers sit at the ends of the definition: previousQuery in the first row,
    // successiveQuery in the last. isEmpty() is tested first because first() and last() need a
    // row.
    LabelF11->setVisible(!definition_.isEmpty() && definition_.first().isMarker(previousQuery));
    LabelF12->setVisible(!definition_.isEmpty() && definition_.last().isMarker(successiveQuery));
}

/// Null on a row that the operator may not change.
DefinitionRow* DefinitionPage::currentField()
{
    // A negative row means that nothing is current, and must be ruled out before indexing.
    const int row = DBGrid1->currentRow();
    return row >= 0 && definition_[row].isField() ? &definition_[row] : nullptr;
}

// Tells the operator why nothing happens. toggleShown() and applyKey() test the lock without this
// message.
bool DefinitionPage::refusedByLock() const
{
    if (isLocked(definition_))
        ui::showMessage("Attenzione: operazione non possibile, la Query è bloccata!");
    return isLocked(definition_);
}

void DefinitionPage::toggleShown()
{
    DefinitionRow* row = currentField();
    if (!row || isLocked(definition_))
        return;
    // Only Shown and Hidden swap; a row of another kind keeps it.
    if (row->Mostra == RowKind::Shown)
        row->Mostra = RowKind::Hidden;
    else if (row->Mostra == RowKind::Hidden)
        row->Mostra = RowKind::Shown;
}

void DefinitionPage::applyKey(const ConditionKey& key)
{
    // Tested before change(), so a key that does not apply neither posts the cell nor reloads the
    // list.
    if (!currentField() || (key.needsUnlocked && isLocked(definition_)))
        return;
    change([&] {
        // currentField() is looked up again here and once more after the dialog, rather than kept
        // as a pointer across them.
        const auto condition = key.condition({this, engine_, definition_, *currentField()});
        if (!condition)
            return;
        // The cell would cut a longer one as soon as the operator edits it.
        if (condition->size() > longestCondition)
            return ui::warn(text::format("La condizione non può superare i %d caratteri", longestCondition));
        currentField()->Condizione = *condition;
    });
    // Comes after change(), whose reload would otherwise follow the start of typing. It also runs
    // when no new condition was stored.
    if (key.opensEditor)
        DBGrid1->continueTyping();
}

void DefinitionPage::showAll(bool shown)
{
    if (refusedByLock())
        return;
    if (shown)
        return changeKind(definition_, RowKind::Hidden, RowKind::Shown);
    changeKind(definition_, RowKind::Shown, RowKind::Hidden);
    DBGrid1->goTo(0);
}

// `title` is only the proposed name of the result, such as TOT for COUNT; the operator can alter
// it in the dialog before it goes into the condition.
void DefinitionPage::aggregate(const QString& function, const QString& title)
{
    if (!currentField())
        return;
    TQRaggruppamentiForm dialog(this);
    dialog.EditCampoFuoco->setText(currentField()->Nome);
    dialog.EditNomeConteggi->setText(title);
    if (dialog.showModal() != ui::Answer::Ok)
        return;
    currentField()->Condizione =
        aggregateCondition(function, currentField()->Nome, dialog.EditNomeConteggi->text());
    if (dialog.CheckBoxDeseleziona->isChecked())
        showAll(false);
}

void DefinitionPage::insertGroupedSum()
{
    TCalcSommaForm dialog(this, engine_.fieldsOf(engine_.baseTable()));
    if (dialog.showModal() != ui::Answer::Ok)
        return;
    // Takes the first row with that field name. If the definition has none, nothing changes.
    const auto row = std::ranges::find(definition_, dialog.field(), &DefinitionRow::Nome);
    if (row != definition_.end())
        row->Condizione = dialog.condition();
}

void DefinitionPage::copySql()
{
    // The operands run in order: the script dialog opens only if the check of the linked queries
    // succeeds, and the message appears only after OK.
    if (TestQueryCollegate(engine_, definition_) &&
        SqlScriptForm(this, engine_.statementOf(definition_)).showModal() == ui::Answer::Ok)
        ui::showMessage("Script SQL copiato!");
}

void DefinitionPage::ButtonAggiungiTClick()
{
    if (!refusedByLock())
        TIBAggForm(this, definition_, engine_, company_).showModal();
}

void DefinitionPage::ButtonEliminaTClick()
{
    if (refusedByLock())
        return;
    TEliminaForm dialog(this, definition_);
    // OK without a chosen table ends here like a cancel, so the join can be dereferenced below.
    if (dialog.showModal() != ui::Answer::Ok || !dialog.join())
        return;
    // Checked before the question, so the operator is not asked to confirm a removal that would
    // then be refused.
    if (isLinkedTo(definition_, *dialog.join()))
        return ui::showMessage(
            "Cancellazione Impossibile: la tabella da eliminare\rha un collegamento con una tabella presente nella query!");
    if (agrees("Elimino la tabella e gli elementi ad essa collegata?"))
        removeJoin(definition_, *dialog.join());
}

void DefinitionPage::ButtonElabAvanzateClick()
{
    TElabAvanForm dialog(this, definition_, engine_.LivelloSuccessiva, company_);
    if (dialog.showModal() != ui::Answer::Ok)
        return;
    switch (const AdvancedCommand command = dialog.command().value()) {
    case AdvancedCommand::CampiVisibili:
        TIBCamVisForm(this, definition_, engine_, company_).showModal();
        break;
    case AdvancedCommand::BloccaQuery:
        TBloccaQForm(this, definition_, company_).showModal();
        // Reloaded here already, because change() does so only after the step and goTo() needs the
        // list to know the rows as they are now. With 12 rows it goes to row 11.
        DBGrid1->reload();
        DBGrid1->goTo(definition_.size() - 1);
        break;
    case AdvancedCommand::QueryAffiancata:
        // A false result means that no field was selected to be shown, which the operator is told.
        if (!AggiungiUnioneQuery(definition_, engine_.TabPrincipale))
            ui::warn("Selezionare almeno un campo da visualizzare!");
        break;
    case AdvancedCommand::TogliQueryAffiancata:
        if (agrees("Elimino l'ultima query affiancata?"))
            EliminaUltimaQueryAffiancata(definition_);
        break;
    // Every command without a case of its own ends up in moveInChain().
    default:
        moveInChain(command);
    }
}

// stored_ is tested first because the other branches use it. The last branch takes any command not
// named above, so a new AdvancedCommand needs its own case in ButtonElabAvanzateClick(), or it
// would arrive at the question about deleting the next query.
void DefinitionPage::moveInChain(AdvancedCommand command)
{
    if (!stored_)
        ui::showMessage("Operazione possibile solo in modalità Archivio Storico");
    else if (command == AdvancedCommand::PassaPrecedente)
        stored_->PassaAQueryPrecedente(true);
    else if (command == AdvancedCommand::PassaSuccessiva)
        stored_->PassaAQuerySuccessiva();
    else if (agrees("Elimino la query successiva?"))
        stored_->EliminaUltimaQuerySuccessiva();
}

} // namespace torvi::query
